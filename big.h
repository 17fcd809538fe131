/* Forward-declares a long list of routines so calls and definitions can come in any order, and
   wraps those that take arguments in macros that force the argument types. A routine without
   arguments is declared under its plain r name and called directly. One taking a single value is
   declared with the prefix zr, and one taking a value and an address with zzr; a macro with the
   plain r name casts the arguments and forwards to it. Calling code therefore uses r names
   throughout. The type integer and the macro AA must exist before these lines are read, and a
   macro affects only code after it. */
integer zr0 AA((integer a));
/* The inner parentheses make the cast cover the whole argument. With x at 2.7 and integer a
   whole-number type, r0(x + 0.5) casts 3.2 and passes 3. Without them the cast would bind to x
   alone, giving 2 + 0.5, and the prototype would then convert 2.5 to 2. */
#define r0(a) zr0((integer) (a))
/* The void result is the one difference in shape from zr0. A call r1(x) has to stand as a
   statement, and y = r1(x) is rejected by the compiler, while r0(x) may appear inside an
   expression. */
void zr1 AA((integer a));
#define r1(a) zr1((integer) (a))
/* The doubled parentheses matter most in this shape. The parameter list contains a comma, and the
   inner pair makes the whole list one argument of AA. With a single pair, AA would receive two
   arguments, integer a and integer * b. */
integer zzr2 AA((integer a,integer * b));
/* The macro takes the address itself, so a caller writes the variable and not a pointer: r2(3, n)
   becomes zzr2((integer) (3), (integer *) &(n)), and the routine can change n. The second argument
   must therefore be something with an address. Both r2(3, 4) and r2(3, n + 1) fail to compile. */
#define r2(a, b) zzr2((integer) (a), (integer *) &(b))
void zr3 AA((integer a));
#define r3(a) zr3((integer) (a))
/* There is no argument to convert, so no macro is needed and declaration, definition and calls
   share one name. The bare name also works directly as a function pointer. */
void r4 AA((void));
/* The definition has to be written under the name zr5. Once the macro below is visible, a
   definition headed integer r5(integer a) would expand to integer zr5((integer) (integer a)),
   which is a syntax error. */
integer zr5 AA((integer a));
#define r5(a) zr5((integer) (a))
void r6 AA((void));
void r7 AA((void));
/* With a void result, the address b is the only way in this signature to hand a value back to the
   caller. A change made to a inside the routine is lost on return, because a is a copy. */
void zzr8 AA((integer a,integer * b));
/* The pointer cast silences the compiler when b has another type, so the caller must make sure
   that b really is stored as an integer. If integer takes four bytes and the variable two, a store
   through the pointer also overwrites the two bytes after the variable. */
#define r8(a, b) zzr8((integer) (a), (integer *) &(b))
void r9 AA((void));
void zr10 AA((integer a));
#define r10(a) zr10((integer) (a))
void zr11 AA((integer a));
#define r11(a) zr11((integer) (a))
void zr12 AA((integer a));
#define r12(a) zr12((integer) (a))
/* The result can go straight into one of the converting macros: r12(r13()) expands to
   zr12((integer) (r13())), and r13 has finished before zr12 starts. */
integer r13 AA((void));
void zr14 AA((integer a));
#define r14(a) zr14((integer) (a))
integer zzr15 AA((integer a,integer * b));
#define r15(a, b) zzr15((integer) (a), (integer *) &(b))
void r16 AA((void));
void zzr17 AA((integer a,integer * b));
#define r17(a, b) zzr17((integer) (a), (integer *) &(b))
integer zr18 AA((integer a));
/* A call may be nested in itself. The preprocessor expands an argument fully before placing it in
   the body, so r18(r18(x)) becomes zr18((integer) (zr18((integer) (x)))) and no r18 is left over. */
#define r18(a) zr18((integer) (a))
void zzr19 AA((integer a,integer * b));
#define r19(a, b) zzr19((integer) (a), (integer *) &(b))
integer zr20 AA((integer a));
/* The macro is replaced only where an opening parenthesis follows the name. &r20, or r20 passed as
   a callback, stays as written and names no function declared here, so function pointers need
   zr20. Writing (r20)(x) suppresses the macro in the same way. */
#define r20(a) zr20((integer) (a))
void zzr21 AA((integer a,integer * b));
#define r21(a, b) zzr21((integer) (a), (integer *) &(b))
void zzr22 AA((integer a,integer * b));
/* If the caller holds a pointer p to the integer, the second argument must be *p. r22(1, *p)
   passes p itself, since & and * cancel out, while r22(1, p) passes the address of the pointer
   variable, and the cast hides that mismatch. */
#define r22(a, b) zzr22((integer) (a), (integer *) &(b))
void zzr23 AA((integer a,integer * b));
#define r23(a, b) zzr23((integer) (a), (integer *) &(b))
void zzr24 AA((integer a,integer * b));
/* An array element works as the second argument. With k at 3, r24(k, t[k]) passes the value 3 and
   the address of t[3]. The element is picked before the call starts, so a change to k inside the
   routine does not move the target. */
#define r24(a, b) zzr24((integer) (a), (integer *) &(b))
integer zr25 AA((integer a));
#define r25(a) zr25((integer) (a))
void zzr26 AA((integer a,integer * b));
/* The same variable may fill both places. With n at 5, r26(n, n) passes a copy of 5 and the
   address of n, so after a store through b the routine still sees 5 in a while the caller's n has
   changed. */
#define r26(a, b) zzr26((integer) (a), (integer *) &(b))
void zr27 AA((integer a));
/* The parameter appears once in the body, so its side effects happen once: r27(i++) with i at 4
   passes 4 and leaves i at 5. Keep it to one mention if the body is ever extended. */
#define r27(a) zr27((integer) (a))
void r28 AA((void));
void zzr29 AA((integer a,integer * b));
#define r29(a, b) zzr29((integer) (a), (integer *) &(b))
void zzr30 AA((integer a,integer * b));
/* C sets no order between the two arguments. r30(i++, t[i]) both changes and reads i without
   sequencing and has undefined behaviour, so advance i in a statement of its own before or after
   the call. */
#define r30(a, b) zzr30((integer) (a), (integer *) &(b))
void zr31 AA((integer a));
#define r31(a) zr31((integer) (a))
integer zr32 AA((integer a));
/* Converting a real value to a whole number drops the fraction toward zero and does not take the
   floor: -0.9 arrives as 0 and -3.5 as -3. A caller that needs the floor or the nearest number
   must compute it first. */
#define r32(a) zr32((integer) (a))
void r33 AA((void));
void r34 AA((void));
integer r35 AA((void));
integer zr36 AA((integer a));
#define r36(a) zr36((integer) (a))
void r37 AA((void));
void zr38 AA((integer a));
#define r38(a) zr38((integer) (a))
void zr39 AA((integer a));
#define r39(a) zr39((integer) (a))
void zzr40 AA((integer a,integer * b));
#define r40(a, b) zzr40((integer) (a), (integer *) &(b))
integer zzr41 AA((integer a,integer * b));
/* The routine receives the address whether or not the variable has been set. Give b a value before
   the call unless zzr41 is known to write it before reading it. */
#define r41(a, b) zzr41((integer) (a), (integer *) &(b))
void zr42 AA((integer a));
#define r42(a) zr42((integer) (a))
integer zzr43 AA((integer a,integer * b));
#define r43(a, b) zzr43((integer) (a), (integer *) &(b))
void zr44 AA((integer a));
/* A comma outside parentheses splits the argument list. r44(x, y) fails because the macro takes
   one argument, r44((x, y)) evaluates x and passes y, and a nested call such as r44(f(x, y)) works
   because its comma is enclosed. */
#define r44(a) zr44((integer) (a))
void zr45 AA((integer a));
#define r45(a) zr45((integer) (a))
void r46 AA((void));
void zzr47 AA((integer a,integer * b));
#define r47(a, b) zzr47((integer) (a), (integer *) &(b))
integer zr48 AA((integer a));
#define r48(a) zr48((integer) (a))
integer zzr49 AA((integer a,integer * b));
#define r49(a, b) zzr49((integer) (a), (integer *) &(b))
void zzr50 AA((integer a,integer * b));
/* C forbids taking the address of a bit-field or of a variable declared register, so neither can
   be given as b. Copy such a value to an ordinary integer, make the call, and copy it back. */
#define r50(a, b) zzr50((integer) (a), (integer *) &(b))
void zzr51 AA((integer a,integer * b));
#define r51(a, b) zzr51((integer) (a), (integer *) &(b))
void r52 AA((void));
integer zr53 AA((integer a));
#define r53(a) zr53((integer) (a))
void zzr54 AA((integer a,integer * b));
#define r54(a, b) zzr54((integer) (a), (integer *) &(b))
void zzr55 AA((integer a,integer * b));
/* The cast also strips const and volatile from the address. A const variable is accepted here
   without an error, yet a store to an object defined const is undefined in C, so give b only
   storage that may be written. */
#define r55(a, b) zzr55((integer) (a), (integer *) &(b))
void zr56 AA((integer a));
#define r56(a) zr56((integer) (a))
void zr57 AA((integer a));
#define r57(a) zr57((integer) (a))
integer r58 AA((void));
void r59 AA((void));
void zzr60 AA((integer a,integer * b));
#define r60(a, b) zzr60((integer) (a), (integer *) &(b))
integer r61 AA((void));
void zr62 AA((integer a));
#define r62(a) zr62((integer) (a))
void zr63 AA((integer a));
#define r63(a) zr63((integer) (a))
void r64 AA((void));
integer zzr65 AA((integer a,integer * b));
#define r65(a, b) zzr65((integer) (a), (integer *) &(b))
integer r66 AA((void));
integer zr67 AA((integer a));
/* A plain char is widened by its own signedness. Where char is signed and eight bits wide, a byte
   holding 200 arrives as -56; cast it to unsigned char first when 200 is wanted. */
#define r67(a) zr67((integer) (a))
void zr68 AA((integer a));
#define r68(a) zr68((integer) (a))
integer zzr69 AA((integer a,integer * b));
#define r69(a, b) zzr69((integer) (a), (integer *) &(b))
integer r70 AA((void));
void r71 AA((void));
/* r72 to r75 return a value and take nothing, so the empty parentheses are what makes the call.
   Without them the name is the function's address, which is not null, and if (r72) is true every
   time without running the routine. */
integer r72 AA((void));
integer r73 AA((void));
integer r74 AA((void));
integer r75 AA((void));
integer zr76 AA((integer a));
#define r76(a) zr76((integer) (a))
void r77 AA((void));
void r78 AA((void));
integer zzr79 AA((integer a,integer * b));
#define r79(a, b) zzr79((integer) (a), (integer *) &(b))
integer zzr80 AA((integer a,integer * b));
#define r80(a, b) zzr80((integer) (a), (integer *) &(b))
integer zzr81 AA((integer a,integer * b));
#define r81(a, b) zzr81((integer) (a), (integer *) &(b))
void r82 AA((void));
void zr83 AA((integer a));
/* The body ends without a semicolon, so a call acts as a single statement and if (c) r83(x); else
   r4(); parses. A semicolon inside the macro would end the if early and leave the else without a
   partner. */
#define r83(a) zr83((integer) (a))
integer r84 AA((void));
void r85 AA((void));
integer zr86 AA((integer a));
#define r86(a) zr86((integer) (a))
void r87 AA((void));
void zr88 AA((integer a));
#define r88(a) zr88((integer) (a))
void zzr89 AA((integer a,integer * b));
#define r89(a, b) zzr89((integer) (a), (integer *) &(b))
integer zzr90 AA((integer a,integer * b));
/* The routine can answer twice, by its result and through b. Do not read the same variable
   elsewhere in the expression: in y = n + r90(1, n), with n at 5, a store of 9 and a result of 1,
   y may be 6 or 10, because C does not say whether n is read before the call. */
#define r90(a, b) zzr90((integer) (a), (integer *) &(b))
integer r91 AA((void));
integer r92 AA((void));
integer r93 AA((void));
void zzr94 AA((integer a,integer * b));
/* When b names a whole array, & gives a pointer to the array and the cast turns it into the
   address of its first element. r94(1, t) and r94(1, t[0]) thus pass the same address. */
#define r94(a, b) zzr94((integer) (a), (integer *) &(b))
integer zzr95 AA((integer a,integer * b));
#define r95(a, b) zzr95((integer) (a), (integer *) &(b))
integer zr96 AA((integer a));
#define r96(a) zr96((integer) (a))
integer zr97 AA((integer a));
#define r97(a) zr97((integer) (a))
integer r98 AA((void));
void zzr99 AA((integer a,integer * b));
#define r99(a, b) zzr99((integer) (a), (integer *) &(b))
void zr100 AA((integer a));
#define r100(a) zr100((integer) (a))
integer zr101 AA((integer a));
/* A value too wide for integer is cut down silently, because an explicit cast suppresses the usual
   conversion warning. If integer has 32 bits, 4294967297 arrives as 1 on common compilers. */
#define r101(a) zr101((integer) (a))
integer zr102 AA((integer a));
#define r102(a) zr102((integer) (a))
void zr103 AA((integer a));
#define r103(a) zr103((integer) (a))
void r104 AA((void));
integer zzr105 AA((integer a,integer * b));
/* In C a conditional expression has no address, so r105(1, c ? x : y) is rejected. To let a
   condition pick the target, write r105(1, *(c ? &x : &y)), where & cancels the *. */
#define r105(a, b) zzr105((integer) (a), (integer *) &(b))
void r106 AA((void));
void zzr107 AA((integer a,integer * b));
#define r107(a, b) zzr107((integer) (a), (integer *) &(b))
void zzr108 AA((integer a,integer * b));
#define r108(a, b) zzr108((integer) (a), (integer *) &(b))
void zr109 AA((integer a));
#define r109(a) zr109((integer) (a))
void r110 AA((void));
void zzr111 AA((integer a,integer * b));
#define r111(a, b) zzr111((integer) (a), (integer *) &(b))
void zzr112 AA((integer a,integer * b));
#define r112(a, b) zzr112((integer) (a), (integer *) &(b))
integer zzr113 AA((integer a,integer * b));
#define r113(a, b) zzr113((integer) (a), (integer *) &(b))
integer r114 AA((void));
integer r115 AA((void));
integer zr116 AA((integer a));
/* An argument that is already an integer passes through the cast unchanged. The cast does its work
   on real, wider, narrower or unsigned arguments, and gives all of them the one type the prototype
   expects. */
#define r116(a) zr116((integer) (a))
void zzr117 AA((integer a,integer * b));
#define r117(a, b) zzr117((integer) (a), (integer *) &(b))
void zzr118 AA((integer a,integer * b));
#define r118(a, b) zzr118((integer) (a), (integer *) &(b))
void zzr119 AA((integer a,integer * b));
#define r119(a, b) zzr119((integer) (a), (integer *) &(b))
integer zzr120 AA((integer a,integer * b));
#define r120(a, b) zzr120((integer) (a), (integer *) &(b))
integer zr121 AA((integer a));
#define r121(a) zr121((integer) (a))
void r122 AA((void));
integer zzr123 AA((integer a,integer * b));
#define r123(a, b) zzr123((integer) (a), (integer *) &(b))
integer r124 AA((void));
void zzr125 AA((integer a,integer * b));
#define r125(a, b) zzr125((integer) (a), (integer *) &(b))
integer zzr126 AA((integer a,integer * b));
#define r126(a, b) zzr126((integer) (a), (integer *) &(b))
void zr127 AA((integer a));
#define r127(a) zr127((integer) (a))
void zzr128 AA((integer a,integer * b));
#define r128(a, b) zzr128((integer) (a), (integer *) &(b))
integer r129 AA((void));
void r130 AA((void));
integer zzr131 AA((integer a,integer * b));
/* Handing a loop counter over as b lets the routine change it, which can skip or repeat turns of
   the loop. Pass the counter as a when it should stay fixed. */
#define r131(a, b) zzr131((integer) (a), (integer *) &(b))
integer zzr132 AA((integer a,integer * b));
#define r132(a, b) zzr132((integer) (a), (integer *) &(b))
integer zzr133 AA((integer a,integer * b));
#define r133(a, b) zzr133((integer) (a), (integer *) &(b))
void r134 AA((void));
void zr135 AA((integer a));
#define r135(a) zr135((integer) (a))
void zzr136 AA((integer a,integer * b));
#define r136(a, b) zzr136((integer) (a), (integer *) &(b))
integer zzr137 AA((integer a,integer * b));
#define r137(a, b) zzr137((integer) (a), (integer *) &(b))
void r138 AA((void));
integer zr139 AA((integer a));
#define r139(a) zr139((integer) (a))
void r140 AA((void));
void r141 AA((void));
void zzr142 AA((integer a,integer * b));
#define r142(a, b) zzr142((integer) (a), (integer *) &(b))
void zr143 AA((integer a));
#define r143(a) zr143((integer) (a))
void zzr144 AA((integer a,integer * b));
/* The macro makes no null check. For a null pointer p, r144(1, *p) simply passes a null address
   on, because &(*p) is p in C, so a caller that may hold null must test it first. */
#define r144(a, b) zzr144((integer) (a), (integer *) &(b))
integer r145 AA((void));
void zzr146 AA((integer a,integer * b));
#define r146(a, b) zzr146((integer) (a), (integer *) &(b))
integer zr147 AA((integer a));
#define r147(a) zr147((integer) (a))
void zr148 AA((integer a));
#define r148(a) zr148((integer) (a))
void zr149 AA((integer a));
#define r149(a) zr149((integer) (a))
integer zzr150 AA((integer a,integer * b));
#define r150(a, b) zzr150((integer) (a), (integer *) &(b))
integer zzr151 AA((integer a,integer * b));
#define r151(a, b) zzr151((integer) (a), (integer *) &(b))
void zzr152 AA((integer a,integer * b));
#define r152(a, b) zzr152((integer) (a), (integer *) &(b))
void r153 AA((void));
void zr154 AA((integer a));
#define r154(a) zr154((integer) (a))
integer zr155 AA((integer a));
/* An empty argument gets through the preprocessor but not the compiler: r155() expands to
   zr155((integer) ()), and the error message then names zr155, not the r155 written at the call. */
#define r155(a) zr155((integer) (a))
void r156 AA((void));
void zr157 AA((integer a));
#define r157(a) zr157((integer) (a))
void zr158 AA((integer a));
#define r158(a) zr158((integer) (a))
void zzr159 AA((integer a,integer * b));
#define r159(a, b) zzr159((integer) (a), (integer *) &(b))
integer zr160 AA((integer a));
#define r160(a) zr160((integer) (a))
integer r161 AA((void));
/* r162, r163 and r164 neither receive nor return a value, so whatever they act on must be reached
   from outside the signature. Keep the order of such calls when moving code, because nothing in
   the types shows that one depends on another. */
void r162 AA((void));
void r163 AA((void));
void r164 AA((void));
integer zr165 AA((integer a));
#define r165(a) zr165((integer) (a))
void r166 AA((void));
void zr167 AA((integer a));
#define r167(a) zr167((integer) (a))
integer zzr168 AA((integer a,integer * b));
#define r168(a, b) zzr168((integer) (a), (integer *) &(b))
void r169 AA((void));
void zr170 AA((integer a));
/* The cast accepts a pointer too, often with no more than a warning. r170(p) written for r170(*p)
   then sends the address as a number, cut short where a pointer is wider than integer, in place of
   the value it points to. */
#define r170(a) zr170((integer) (a))
integer r171 AA((void));
void zr172 AA((integer a));
#define r172(a) zr172((integer) (a))
void zzr173 AA((integer a,integer * b));
#define r173(a, b) zzr173((integer) (a), (integer *) &(b))
void zzr174 AA((integer a,integer * b));
#define r174(a, b) zzr174((integer) (a), (integer *) &(b))
integer r175 AA((void));
integer r176 AA((void));
integer zzr177 AA((integer a,integer * b));
#define r177(a, b) zzr177((integer) (a), (integer *) &(b))
void zr178 AA((integer a));
/* A real value whose whole part does not fit in integer has no defined result in C: with a 32-bit
   integer, 1e20 may arrive as anything. Check the range before the call, since afterwards the
   routine cannot tell. */
#define r178(a) zr178((integer) (a))
integer r179 AA((void));
void zzr180 AA((integer a,integer * b));
#define r180(a, b) zzr180((integer) (a), (integer *) &(b))
integer r181 AA((void));
void r182 AA((void));
integer zzr183 AA((integer a,integer * b));
#define r183(a, b) zzr183((integer) (a), (integer *) &(b))
void r184 AA((void));
integer zr185 AA((integer a));
/* A comparison can be passed directly: r185(x > y) sends 1 when it holds and 0 when it does not.
   The parentheses in the body keep the cast from applying to x alone. */
#define r185(a) zr185((integer) (a))
void zzr186 AA((integer a,integer * b));
#define r186(a, b) zzr186((integer) (a), (integer *) &(b))
integer zzr187 AA((integer a,integer * b));
#define r187(a, b) zzr187((integer) (a), (integer *) &(b))
void zzr188 AA((integer a,integer * b));
#define r188(a, b) zzr188((integer) (a), (integer *) &(b))
integer zr189 AA((integer a));
#define r189(a) zr189((integer) (a))
void zzr190 AA((integer a,integer * b));
#define r190(a, b) zzr190((integer) (a), (integer *) &(b))
void r191 AA((void));
void zr192 AA((integer a));
#define r192(a) zr192((integer) (a))
integer r193 AA((void));
void zzr194 AA((integer a,integer * b));
#define r194(a, b) zzr194((integer) (a), (integer *) &(b))
void zzr195 AA((integer a,integer * b));
#define r195(a, b) zzr195((integer) (a), (integer *) &(b))
integer r196 AA((void));
integer zr197 AA((integer a));
#define r197(a) zr197((integer) (a))
integer zr198 AA((integer a));
/* An assignment used as the argument does both jobs: r198(x = 5) stores 5 in x and passes 5. If x
   is narrower than the value, the narrowed value is what arrives, because the assignment converts
   first. */
#define r198(a) zr198((integer) (a))
void zr199 AA((integer a));
#define r199(a) zr199((integer) (a))
void zr200 AA((integer a));
#define r200(a) zr200((integer) (a))
void zr201 AA((integer a));
#define r201(a) zr201((integer) (a))
void zr202 AA((integer a));
#define r202(a) zr202((integer) (a))
void zzr203 AA((integer a,integer * b));
/* The parentheses after & let b be any expression that names storage, such as rec.f or *p++. For
   *p++ the old p is passed and p moves on once, because b appears once in the body. */
#define r203(a, b) zzr203((integer) (a), (integer *) &(b))
integer zzr204 AA((integer a,integer * b));
#define r204(a, b) zzr204((integer) (a), (integer *) &(b))
integer zr205 AA((integer a));
#define r205(a) zr205((integer) (a))
void r206 AA((void));
integer zr207 AA((integer a));
#define r207(a) zr207((integer) (a))
integer r208 AA((void));
void zzr209 AA((integer a,integer * b));
#define r209(a, b) zzr209((integer) (a), (integer *) &(b))
void zzr210 AA((integer a,integer * b));
#define r210(a, b) zzr210((integer) (a), (integer *) &(b))
void zr211 AA((integer a));
#define r211(a) zr211((integer) (a))
integer r212 AA((void));
void zzr213 AA((integer a,integer * b));
#define r213(a, b) zzr213((integer) (a), (integer *) &(b))
void zr214 AA((integer a));
#define r214(a) zr214((integer) (a))
integer zzr215 AA((integer a,integer * b));
#define r215(a, b) zzr215((integer) (a), (integer *) &(b))
void zr216 AA((integer a));
#define r216(a) zr216((integer) (a))
void zr217 AA((integer a));
/* Changing what zr217 takes means changing the prototype, this macro and the definition together.
   A second parameter added to the prototype alone would make each call fail, since the macro still
   forwards one argument. */
#define r217(a) zr217((integer) (a))
void zr218 AA((integer a));
#define r218(a) zr218((integer) (a))
void zzr219 AA((integer a,integer * b));
#define r219(a, b) zzr219((integer) (a), (integer *) &(b))
void zzr220 AA((integer a,integer * b));
#define r220(a, b) zzr220((integer) (a), (integer *) &(b))
void zzr221 AA((integer a,integer * b));
#define r221(a, b) zzr221((integer) (a), (integer *) &(b))
integer r222 AA((void));
integer zr223 AA((integer a));
#define r223(a) zr223((integer) (a))
/* The parameter names in the prototype are only labels and have no link with the macro's a and b.
   What must agree between the two lines is the number, order and types of the arguments. */
void zzr224 AA((integer a,integer * b));
#define r224(a, b) zzr224((integer) (a), (integer *) &(b))
integer zr225 AA((integer a));
#define r225(a) zr225((integer) (a))
integer zzr226 AA((integer a,integer * b));
#define r226(a, b) zzr226((integer) (a), (integer *) &(b))
void zzr227 AA((integer a,integer * b));
#define r227(a, b) zzr227((integer) (a), (integer *) &(b))
integer zr228 AA((integer a));
#define r228(a) zr228((integer) (a))
integer zr229 AA((integer a));
/* Linker messages, stack traces and breakpoints show zr229, because the r229 form is gone after
   preprocessing. Search for both names when tracing who calls a routine. */
#define r229(a) zr229((integer) (a))
void zr230 AA((integer a));
#define r230(a) zr230((integer) (a))
integer r231 AA((void));
void r232 AA((void));
void r233 AA((void));
void zr234 AA((integer a));
#define r234(a) zr234((integer) (a))
integer zr235 AA((integer a));
#define r235(a) zr235((integer) (a))
void zzr236 AA((integer a,integer * b));
#define r236(a, b) zzr236((integer) (a), (integer *) &(b))
void zr237 AA((integer a));
#define r237(a) zr237((integer) (a))
void zzr238 AA((integer a,integer * b));
#define r238(a, b) zzr238((integer) (a), (integer *) &(b))
void r239 AA((void));
void zr240 AA((integer a));
#define r240(a) zr240((integer) (a))
integer zr241 AA((integer a));
#define r241(a) zr241((integer) (a))
integer zr242 AA((integer a));
#define r242(a) zr242((integer) (a))
integer zr243 AA((integer a));
#define r243(a) zr243((integer) (a))
void r244 AA((void));
void zr245 AA((integer a));
#define r245(a) zr245((integer) (a))
void zr246 AA((integer a));
#define r246(a) zr246((integer) (a))
void zzr247 AA((integer a,integer * b));
#define r247(a, b) zzr247((integer) (a), (integer *) &(b))
void zr248 AA((integer a));
#define r248(a) zr248((integer) (a))
/* With no macro in front of it, r249 is an ordinary identifier, and a local variable of the same
   name hides the function within its scope. The names backed by macros behave differently: r248(x)
   is rewritten even where a local r248 exists. */
void r249 AA((void));
void r250 AA((void));
void r251 AA((void));
void r252 AA((void));
integer r253 AA((void));
void zr254 AA((integer a));
#define r254(a) zr254((integer) (a))
void r255 AA((void));
void r256 AA((void));
void zr257 AA((integer a));
#define r257(a) zr257((integer) (a))
void zzr258 AA((integer a,integer * b));
#define r258(a, b) zzr258((integer) (a), (integer *) &(b))
void zzr259 AA((integer a,integer * b));
#define r259(a, b) zzr259((integer) (a), (integer *) &(b))
void zzr260 AA((integer a,integer * b));
#define r260(a, b) zzr260((integer) (a), (integer *) &(b))
void zzr261 AA((integer a,integer * b));
/* Callers may pass the address of a local variable, which is valid only while that variable lives.
   The routine must use b during the call and not keep the pointer for later. */
#define r261(a, b) zzr261((integer) (a), (integer *) &(b))
void zr262 AA((integer a));
#define r262(a) zr262((integer) (a))
void r263 AA((void));
integer zr264 AA((integer a));
#define r264(a) zr264((integer) (a))
void zzr265 AA((integer a,integer * b));
#define r265(a, b) zzr265((integer) (a), (integer *) &(b))
void r266 AA((void));
integer zr267 AA((integer a));
#define r267(a) zr267((integer) (a))
integer r268 AA((void));
integer zr269 AA((integer a));
#define r269(a) zr269((integer) (a))
integer zr270 AA((integer a));
#define r270(a) zr270((integer) (a))
void r271 AA((void));
void zzr272 AA((integer a,integer * b));
/* When b is a global that the routine also uses by name, both refer to the same storage, and a
   store through one shows up in the other. The first argument is a copy and does not follow such
   changes. */
#define r272(a, b) zzr272((integer) (a), (integer *) &(b))
integer zr273 AA((integer a));
#define r273(a) zr273((integer) (a))
void zzr274 AA((integer a,integer * b));
#define r274(a, b) zzr274((integer) (a), (integer *) &(b))
void r275 AA((void));
integer zr276 AA((integer a));
#define r276(a) zr276((integer) (a))
integer zr277 AA((integer a));
#define r277(a) zr277((integer) (a))
void r278 AA((void));
void zzr279 AA((integer a,integer * b));
#define r279(a, b) zzr279((integer) (a), (integer *) &(b))
void zr280 AA((integer a));
#define r280(a) zr280((integer) (a))
void zr281 AA((integer a));
/* Arithmetic in the argument is done in its own types before the cast. r281(7 / 2) passes 3
   because the division is already whole, and r281(7 / 2.0) also passes 3, because 3.5 loses its
   fraction. */
#define r281(a) zr281((integer) (a))
integer zr282 AA((integer a));
#define r282(a) zr282((integer) (a))
integer r283 AA((void));
void zzr284 AA((integer a,integer * b));
#define r284(a, b) zzr284((integer) (a), (integer *) &(b))
void zr285 AA((integer a));
#define r285(a) zr285((integer) (a))
integer zr286 AA((integer a));
#define r286(a) zr286((integer) (a))
integer zr287 AA((integer a));
#define r287(a) zr287((integer) (a))
integer zr288 AA((integer a));
#define r288(a) zr288((integer) (a))
integer r289 AA((void));
void zr290 AA((integer a));
#define r290(a) zr290((integer) (a))
integer zr291 AA((integer a));
#define r291(a) zr291((integer) (a))
void zr292 AA((integer a));
#define r292(a) zr292((integer) (a))
void zr293 AA((integer a));
#define r293(a) zr293((integer) (a))
integer zzr294 AA((integer a,integer * b));
/* For a variable h that is narrower than integer, go through a temporary: set t to h, call r294(1,
   t), then set h to t. Passing h itself would let the routine read and write beyond its storage. */
#define r294(a, b) zzr294((integer) (a), (integer *) &(b))
integer zzr295 AA((integer a,integer * b));
#define r295(a, b) zzr295((integer) (a), (integer *) &(b))
void r296 AA((void));
void zzr297 AA((integer a,integer * b));
#define r297(a, b) zzr297((integer) (a), (integer *) &(b))
void zzr298 AA((integer a,integer * b));
#define r298(a, b) zzr298((integer) (a), (integer *) &(b))
void zr299 AA((integer a));
#define r299(a) zr299((integer) (a))
void r300 AA((void));
void zr301 AA((integer a));
#define r301(a) zr301((integer) (a))
integer r302 AA((void));
integer zr303 AA((integer a));
#define r303(a) zr303((integer) (a))
void r304 AA((void));
void zzr305 AA((integer a,integer * b));
#define r305(a, b) zzr305((integer) (a), (integer *) &(b))
integer r306 AA((void));
void zr307 AA((integer a));
#define r307(a) zr307((integer) (a))
void zr308 AA((integer a));
#define r308(a) zr308((integer) (a))
void zr309 AA((integer a));
#define r309(a) zr309((integer) (a))
integer r310 AA((void));
void r311 AA((void));
integer r312 AA((void));
void zzr313 AA((integer a,integer * b));
#define r313(a, b) zzr313((integer) (a), (integer *) &(b))
integer zr314 AA((integer a));
#define r314(a) zr314((integer) (a))
integer r315 AA((void));
void zzr316 AA((integer a,integer * b));
#define r316(a, b) zzr316((integer) (a), (integer *) &(b))
integer zr317 AA((integer a));
#define r317(a) zr317((integer) (a))
void zr318 AA((integer a));
#define r318(a) zr318((integer) (a))
void r319 AA((void));
void zzr320 AA((integer a,integer * b));
#define r320(a, b) zzr320((integer) (a), (integer *) &(b))
void zr321 AA((integer a));
#define r321(a) zr321((integer) (a))
void zzr322 AA((integer a,integer * b));
#define r322(a, b) zzr322((integer) (a), (integer *) &(b))
void zr323 AA((integer a));
#define r323(a) zr323((integer) (a))
integer zr324 AA((integer a));
#define r324(a) zr324((integer) (a))
integer r325 AA((void));
void zzr326 AA((integer a,integer * b));
#define r326(a, b) zzr326((integer) (a), (integer *) &(b))
void zr327 AA((integer a));
/* An unsigned value above the signed maximum changes sign where integer is signed and of the same
   width: with 32 bits, 4294967295 arrives as -1 on the usual two's complement machines. */
#define r327(a) zr327((integer) (a))
void r328 AA((void));
void r329 AA((void));
void r330 AA((void));
integer zr331 AA((integer a));
#define r331(a) zr331((integer) (a))
integer r332 AA((void));
integer zr333 AA((integer a));
#define r333(a) zr333((integer) (a))
void zr334 AA((integer a));
#define r334(a) zr334((integer) (a))
integer r335 AA((void));
void zzr336 AA((integer a,integer * b));
#define r336(a, b) zzr336((integer) (a), (integer *) &(b))
integer r337 AA((void));
integer zzr338 AA((integer a,integer * b));
/* The index of an array target may itself be a call: r338(1, t[r5(x)]) runs zr5 once and fixes the
   element before zzr338 starts. */
#define r338(a, b) zzr338((integer) (a), (integer *) &(b))
integer zr339 AA((integer a));
#define r339(a) zr339((integer) (a))
integer zr340 AA((integer a));
#define r340(a) zr340((integer) (a))
void r341 AA((void));
integer r342 AA((void));
void zzr343 AA((integer a,integer * b));
#define r343(a, b) zzr343((integer) (a), (integer *) &(b))
integer zzr344 AA((integer a,integer * b));
#define r344(a, b) zzr344((integer) (a), (integer *) &(b))
integer zzr345 AA((integer a,integer * b));
#define r345(a, b) zzr345((integer) (a), (integer *) &(b))
integer zr346 AA((integer a));
#define r346(a) zr346((integer) (a))
integer zzr347 AA((integer a,integer * b));
#define r347(a, b) zzr347((integer) (a), (integer *) &(b))
void r348 AA((void));
void zr349 AA((integer a));
#define r349(a) zr349((integer) (a))
void zr350 AA((integer a));
#define r350(a) zr350((integer) (a))
void zzr351 AA((integer a,integer * b));
#define r351(a, b) zzr351((integer) (a), (integer *) &(b))
void zr352 AA((integer a));
#define r352(a) zr352((integer) (a))
void zr353 AA((integer a));
#define r353(a) zr353((integer) (a))
void zzr354 AA((integer a,integer * b));
#define r354(a, b) zzr354((integer) (a), (integer *) &(b))
void zr355 AA((integer a));
#define r355(a) zr355((integer) (a))
void r356 AA((void));
void zzr357 AA((integer a,integer * b));
#define r357(a, b) zzr357((integer) (a), (integer *) &(b))
integer zr358 AA((integer a));
#define r358(a) zr358((integer) (a))
void r359 AA((void));
void zzr360 AA((integer a,integer * b));
/* Swapping two variables is not caught by the compiler. r360(n, m) copies n and exposes m to
   change, while r360(m, n) does the reverse, and both compile. Only a constant in second place
   gives an error. */
#define r360(a, b) zzr360((integer) (a), (integer *) &(b))
void r361 AA((void));
integer zzr362 AA((integer a,integer * b));
#define r362(a, b) zzr362((integer) (a), (integer *) &(b))
integer zr363 AA((integer a));
#define r363(a) zr363((integer) (a))
integer zr364 AA((integer a));
#define r364(a) zr364((integer) (a))
void zr365 AA((integer a));
#define r365(a) zr365((integer) (a))
integer zr366 AA((integer a));
#define r366(a) zr366((integer) (a))
void zr367 AA((integer a));
#define r367(a) zr367((integer) (a))
void zr368 AA((integer a));
#define r368(a) zr368((integer) (a))
integer r369 AA((void));
integer zr370 AA((integer a));
#define r370(a) zr370((integer) (a))
integer zzr371 AA((integer a,integer * b));
#define r371(a, b) zzr371((integer) (a), (integer *) &(b))
integer zr372 AA((integer a));
#define r372(a) zr372((integer) (a))
void zzr373 AA((integer a,integer * b));
#define r373(a, b) zzr373((integer) (a), (integer *) &(b))
void r374 AA((void));
integer zr375 AA((integer a));
#define r375(a) zr375((integer) (a))
integer r376 AA((void));
integer zzr377 AA((integer a,integer * b));
#define r377(a, b) zzr377((integer) (a), (integer *) &(b))
void zr378 AA((integer a));
#define r378(a) zr378((integer) (a))
integer zr379 AA((integer a));
#define r379(a) zr379((integer) (a))
integer zzr380 AA((integer a,integer * b));
#define r380(a, b) zzr380((integer) (a), (integer *) &(b))
void zr381 AA((integer a));
#define r381(a) zr381((integer) (a))
void zr382 AA((integer a));
#define r382(a) zr382((integer) (a))
void zzr383 AA((integer a,integer * b));
#define r383(a, b) zzr383((integer) (a), (integer *) &(b))
void zzr384 AA((integer a,integer * b));
#define r384(a, b) zzr384((integer) (a), (integer *) &(b))
void zzr385 AA((integer a,integer * b));
#define r385(a, b) zzr385((integer) (a), (integer *) &(b))
void zzr386 AA((integer a,integer * b));
#define r386(a, b) zzr386((integer) (a), (integer *) &(b))
integer r387 AA((void));
void r388 AA((void));
void zzr389 AA((integer a,integer * b));
#define r389(a, b) zzr389((integer) (a), (integer *) &(b))
void zzr390 AA((integer a,integer * b));
#define r390(a, b) zzr390((integer) (a), (integer *) &(b))
void zzr391 AA((integer a,integer * b));
#define r391(a, b) zzr391((integer) (a), (integer *) &(b))
void zr392 AA((integer a));
#define r392(a) zr392((integer) (a))
void r393 AA((void));
integer r394 AA((void));
integer zzr395 AA((integer a,integer * b));
#define r395(a, b) zzr395((integer) (a), (integer *) &(b))
integer zr396 AA((integer a));
#define r396(a) zr396((integer) (a))
integer zr397 AA((integer a));
#define r397(a) zr397((integer) (a))
integer r398 AA((void));
void zzr399 AA((integer a,integer * b));
#define r399(a, b) zzr399((integer) (a), (integer *) &(b))
integer r400 AA((void));
void r401 AA((void));
integer r402 AA((void));
void zzr403 AA((integer a,integer * b));
#define r403(a, b) zzr403((integer) (a), (integer *) &(b))
integer zzr404 AA((integer a,integer * b));
#define r404(a, b) zzr404((integer) (a), (integer *) &(b))
void r405 AA((void));
void zr406 AA((integer a));
#define r406(a) zr406((integer) (a))
void r407 AA((void));
void zr408 AA((integer a));
#define r408(a) zr408((integer) (a))
integer r409 AA((void));
void zzr410 AA((integer a,integer * b));
#define r410(a, b) zzr410((integer) (a), (integer *) &(b))
void zzr411 AA((integer a,integer * b));
#define r411(a, b) zzr411((integer) (a), (integer *) &(b))
integer r412 AA((void));
integer r413 AA((void));
/* The (void) list states that there are no arguments. As long as AA passes the list on, r414(1) is
   a compile error, whereas an empty list in older C would leave the arguments unchecked. */
void r414 AA((void));
integer r415 AA((void));
void r416 AA((void));
void r417 AA((void));
integer r418 AA((void));
integer r419 AA((void));
void r420 AA((void));
integer r421 AA((void));
integer zzr422 AA((integer a,integer * b));
#define r422(a, b) zzr422((integer) (a), (integer *) &(b))
void r423 AA((void));
void zzr424 AA((integer a,integer * b));
#define r424(a, b) zzr424((integer) (a), (integer *) &(b))
void zr425 AA((integer a));
#define r425(a) zr425((integer) (a))
integer r426 AA((void));
void r427 AA((void));
void zr428 AA((integer a));
#define r428(a) zr428((integer) (a))
void zzr429 AA((integer a,integer * b));
#define r429(a, b) zzr429((integer) (a), (integer *) &(b))
void r430 AA((void));
void r431 AA((void));
integer zzr432 AA((integer a,integer * b));
#define r432(a, b) zzr432((integer) (a), (integer *) &(b))
integer zr433 AA((integer a));
#define r433(a) zr433((integer) (a))
void zr434 AA((integer a));
#define r434(a) zr434((integer) (a))
void zzr435 AA((integer a,integer * b));
#define r435(a, b) zzr435((integer) (a), (integer *) &(b))
void zr436 AA((integer a));
#define r436(a) zr436((integer) (a))
integer zr437 AA((integer a));
#define r437(a) zr437((integer) (a))
integer zr438 AA((integer a));
#define r438(a) zr438((integer) (a))
integer zzr439 AA((integer a,integer * b));
#define r439(a, b) zzr439((integer) (a), (integer *) &(b))
void zzr440 AA((integer a,integer * b));
#define r440(a, b) zzr440((integer) (a), (integer *) &(b))
void zzr441 AA((integer a,integer * b));
#define r441(a, b) zzr441((integer) (a), (integer *) &(b))
void zr442 AA((integer a));
#define r442(a) zr442((integer) (a))
void zr443 AA((integer a));
#define r443(a) zr443((integer) (a))
void r444 AA((void));
void r445 AA((void));
void zzr446 AA((integer a,integer * b));
/* The routine gets the address of one integer and no length. Reaching b[1] is valid only if the
   caller passed an array element with another one after it, so any such need is a condition on the
   caller. */
#define r446(a, b) zzr446((integer) (a), (integer *) &(b))
void zr447 AA((integer a));
#define r447(a) zr447((integer) (a))
void zzr448 AA((integer a,integer * b));
#define r448(a, b) zzr448((integer) (a), (integer *) &(b))
integer r449 AA((void));
integer zzr450 AA((integer a,integer * b));
#define r450(a, b) zzr450((integer) (a), (integer *) &(b))
void zr451 AA((integer a));
#define r451(a) zr451((integer) (a))
void zzr452 AA((integer a,integer * b));
#define r452(a, b) zzr452((integer) (a), (integer *) &(b))
integer zzr453 AA((integer a,integer * b));
#define r453(a, b) zzr453((integer) (a), (integer *) &(b))
void r454 AA((void));
integer r455 AA((void));
void r456 AA((void));
void r457 AA((void));
void zzr458 AA((integer a,integer * b));
#define r458(a, b) zzr458((integer) (a), (integer *) &(b))
void zr459 AA((integer a));
#define r459(a) zr459((integer) (a))
void r460 AA((void));
void r461 AA((void));
integer r462 AA((void));
integer r463 AA((void));
integer zr464 AA((integer a));
#define r464(a) zr464((integer) (a))
void zzr465 AA((integer a,integer * b));
#define r465(a, b) zzr465((integer) (a), (integer *) &(b))
integer zr466 AA((integer a));
#define r466(a) zr466((integer) (a))
/* zzr467 to zzr471 have the same signature, so the compiler cannot notice a call that uses the
   wrong number among them. Compare the number itself when editing calls to neighbours like these. */
void zzr467 AA((integer a,integer * b));
#define r467(a, b) zzr467((integer) (a), (integer *) &(b))
void zzr468 AA((integer a,integer * b));
#define r468(a, b) zzr468((integer) (a), (integer *) &(b))
void zzr469 AA((integer a,integer * b));
#define r469(a, b) zzr469((integer) (a), (integer *) &(b))
void zzr470 AA((integer a,integer * b));
#define r470(a, b) zzr470((integer) (a), (integer *) &(b))
void zzr471 AA((integer a,integer * b));
#define r471(a, b) zzr471((integer) (a), (integer *) &(b))
integer r472 AA((void));
integer r473 AA((void));
integer zr474 AA((integer a));
#define r474(a) zr474((integer) (a))
void r475 AA((void));
integer zzr476 AA((integer a,integer * b));
#define r476(a, b) zzr476((integer) (a), (integer *) &(b))
void zzr477 AA((integer a,integer * b));
#define r477(a, b) zzr477((integer) (a), (integer *) &(b))
integer zzr478 AA((integer a,integer * b));
#define r478(a, b) zzr478((integer) (a), (integer *) &(b))
void zzr479 AA((integer a,integer * b));
#define r479(a, b) zzr479((integer) (a), (integer *) &(b))
void zr480 AA((integer a));
#define r480(a) zr480((integer) (a))
void r481 AA((void));
integer zzr482 AA((integer a,integer * b));
#define r482(a, b) zzr482((integer) (a), (integer *) &(b))
integer r483 AA((void));
integer r484 AA((void));
void zzr485 AA((integer a,integer * b));
#define r485(a, b) zzr485((integer) (a), (integer *) &(b))
integer zzr486 AA((integer a,integer * b));
#define r486(a, b) zzr486((integer) (a), (integer *) &(b))
integer r487 AA((void));
void zzr488 AA((integer a,integer * b));
#define r488(a, b) zzr488((integer) (a), (integer *) &(b))
void zzr489 AA((integer a,integer * b));
#define r489(a, b) zzr489((integer) (a), (integer *) &(b))
void r490 AA((void));
integer r491 AA((void));
integer r492 AA((void));
integer zzr493 AA((integer a,integer * b));
#define r493(a, b) zzr493((integer) (a), (integer *) &(b))
void r494 AA((void));
integer zzr495 AA((integer a,integer * b));
#define r495(a, b) zzr495((integer) (a), (integer *) &(b))
void r496 AA((void));
integer zr497 AA((integer a));
#define r497(a) zr497((integer) (a))
void zzr498 AA((integer a,integer * b));
#define r498(a, b) zzr498((integer) (a), (integer *) &(b))
integer zr499 AA((integer a));
#define r499(a) zr499((integer) (a))
integer zzr500 AA((integer a,integer * b));
#define r500(a, b) zzr500((integer) (a), (integer *) &(b))
integer zzr501 AA((integer a,integer * b));
#define r501(a, b) zzr501((integer) (a), (integer *) &(b))
integer r502 AA((void));
integer zzr503 AA((integer a,integer * b));
#define r503(a, b) zzr503((integer) (a), (integer *) &(b))
void zr504 AA((integer a));
#define r504(a) zr504((integer) (a))
void r505 AA((void));
void zzr506 AA((integer a,integer * b));
#define r506(a, b) zzr506((integer) (a), (integer *) &(b))
void zzr507 AA((integer a,integer * b));
#define r507(a, b) zzr507((integer) (a), (integer *) &(b))
void r508 AA((void));
integer r509 AA((void));
void r510 AA((void));
void zr511 AA((integer a));
#define r511(a) zr511((integer) (a))
integer zr512 AA((integer a));
#define r512(a) zr512((integer) (a))
void zr513 AA((integer a));
#define r513(a) zr513((integer) (a))
integer zr514 AA((integer a));
#define r514(a) zr514((integer) (a))
void r515 AA((void));
void zzr516 AA((integer a,integer * b));
#define r516(a, b) zzr516((integer) (a), (integer *) &(b))
integer zzr517 AA((integer a,integer * b));
#define r517(a, b) zzr517((integer) (a), (integer *) &(b))
void zr518 AA((integer a));
#define r518(a) zr518((integer) (a))
integer zzr519 AA((integer a,integer * b));
#define r519(a, b) zzr519((integer) (a), (integer *) &(b))
void zr520 AA((integer a));
#define r520(a) zr520((integer) (a))
void zr521 AA((integer a));
/* No space may stand between the name and the opening parenthesis in the definition. With one,
   r521 would become a macro without parameters whose text begins with (a), and calls would no
   longer expand correctly. At a call, r521 (x) with a space is fine. */
#define r521(a) zr521((integer) (a))
integer r522 AA((void));
integer zr523 AA((integer a));
#define r523(a) zr523((integer) (a))
void zzr524 AA((integer a,integer * b));
#define r524(a, b) zzr524((integer) (a), (integer *) &(b))
integer zr525 AA((integer a));
#define r525(a) zr525((integer) (a))
void r526 AA((void));
integer zzr527 AA((integer a,integer * b));
#define r527(a, b) zzr527((integer) (a), (integer *) &(b))
void zzr528 AA((integer a,integer * b));
#define r528(a, b) zzr528((integer) (a), (integer *) &(b))
integer r529 AA((void));
void r530 AA((void));
integer zr531 AA((integer a));
#define r531(a) zr531((integer) (a))
void r532 AA((void));
integer zr533 AA((integer a));
#define r533(a) zr533((integer) (a))
void r534 AA((void));
void r535 AA((void));
void r536 AA((void));
integer r537 AA((void));
integer zr538 AA((integer a));
#define r538(a) zr538((integer) (a))
integer r539 AA((void));
void r540 AA((void));
void zzr541 AA((integer a,integer * b));
#define r541(a, b) zzr541((integer) (a), (integer *) &(b))
void zr542 AA((integer a));
#define r542(a) zr542((integer) (a))
void zzr543 AA((integer a,integer * b));
#define r543(a, b) zzr543((integer) (a), (integer *) &(b))
void zr544 AA((integer a));
#define r544(a) zr544((integer) (a))
void zr545 AA((integer a));
#define r545(a) zr545((integer) (a))
void zr546 AA((integer a));
#define r546(a) zr546((integer) (a))
void zzr547 AA((integer a,integer * b));
/* The argument is expanded before & is applied, so b may be a variable that is itself a macro. If
   cur were defined as rec.f, r547(1, cur) would pass the address of rec.f. */
#define r547(a, b) zzr547((integer) (a), (integer *) &(b))
void zr548 AA((integer a));
#define r548(a) zr548((integer) (a))
void r549 AA((void));
void zr550 AA((integer a));
#define r550(a) zr550((integer) (a))
integer zr551 AA((integer a));
#define r551(a) zr551((integer) (a))
void r552 AA((void));
void r553 AA((void));
integer r554 AA((void));
void zzr555 AA((integer a,integer * b));
#define r555(a, b) zzr555((integer) (a), (integer *) &(b))
void r556 AA((void));
void zzr557 AA((integer a,integer * b));
#define r557(a, b) zzr557((integer) (a), (integer *) &(b))
void zr558 AA((integer a));
#define r558(a) zr558((integer) (a))
integer r559 AA((void));
void zr560 AA((integer a));
#define r560(a) zr560((integer) (a))
void zzr561 AA((integer a,integer * b));
#define r561(a, b) zzr561((integer) (a), (integer *) &(b))
integer zzr562 AA((integer a,integer * b));
#define r562(a, b) zzr562((integer) (a), (integer *) &(b))
void zzr563 AA((integer a,integer * b));
#define r563(a, b) zzr563((integer) (a), (integer *) &(b))
integer r564 AA((void));
integer zr565 AA((integer a));
#define r565(a) zr565((integer) (a))
void r566 AA((void));
void r567 AA((void));
integer r568 AA((void));
integer zr569 AA((integer a));
#define r569(a) zr569((integer) (a))
integer zzr570 AA((integer a,integer * b));
/* Where the result decides whether the variable may be read, && gives the needed order: in r570(1,
   n) && n > 0 the call has ended, and n holds its new value, before the comparison starts. */
#define r570(a, b) zzr570((integer) (a), (integer *) &(b))
void r571 AA((void));
void r572 AA((void));
integer zzr573 AA((integer a,integer * b));
#define r573(a, b) zzr573((integer) (a), (integer *) &(b))
void zr574 AA((integer a));
#define r574(a) zr574((integer) (a))
integer zr575 AA((integer a));
#define r575(a) zr575((integer) (a))
integer zzr576 AA((integer a,integer * b));
/* Assigning the result to the variable passed as b discards what the routine stored there. If n =
   r576(1, n) stores 9 in n and returns 4, n ends up as 4, so use two variables to keep both. */
#define r576(a, b) zzr576((integer) (a), (integer *) &(b))
integer zzr577 AA((integer a,integer * b));
#define r577(a, b) zzr577((integer) (a), (integer *) &(b))
integer zr578 AA((integer a));
#define r578(a) zr578((integer) (a))
void zzr579 AA((integer a,integer * b));
#define r579(a, b) zzr579((integer) (a), (integer *) &(b))
integer zzr580 AA((integer a,integer * b));
#define r580(a, b) zzr580((integer) (a), (integer *) &(b))
void r581 AA((void));
void zzr582 AA((integer a,integer * b));
#define r582(a, b) zzr582((integer) (a), (integer *) &(b))
void zr583 AA((integer a));
#define r583(a) zr583((integer) (a))
void zzr584 AA((integer a,integer * b));
#define r584(a, b) zzr584((integer) (a), (integer *) &(b))
integer zr585 AA((integer a));
#define r585(a) zr585((integer) (a))
integer zr586 AA((integer a));
#define r586(a) zr586((integer) (a))
void zr587 AA((integer a));
#define r587(a) zr587((integer) (a))
void zzr588 AA((integer a,integer * b));
#define r588(a, b) zzr588((integer) (a), (integer *) &(b))
void r589 AA((void));
integer r590 AA((void));
integer r591 AA((void));
integer zzr592 AA((integer a,integer * b));
#define r592(a, b) zzr592((integer) (a), (integer *) &(b))
void r593 AA((void));
void zzr594 AA((integer a,integer * b));
#define r594(a, b) zzr594((integer) (a), (integer *) &(b))
integer r595 AA((void));
void zzr596 AA((integer a,integer * b));
#define r596(a, b) zzr596((integer) (a), (integer *) &(b))
void zr597 AA((integer a));
#define r597(a) zr597((integer) (a))
integer zr598 AA((integer a));
#define r598(a) zr598((integer) (a))
void zr599 AA((integer a));
/* A void call can still be placed in a larger expression with the comma operator: (r599(x), y)
   completes the call and then yields y. It cannot supply a value itself. */
#define r599(a) zr599((integer) (a))
void r600 AA((void));
integer r601 AA((void));
void zzr602 AA((integer a,integer * b));
#define r602(a, b) zzr602((integer) (a), (integer *) &(b))
void zzr603 AA((integer a,integer * b));
#define r603(a, b) zzr603((integer) (a), (integer *) &(b))
integer zzr604 AA((integer a,integer * b));
#define r604(a, b) zzr604((integer) (a), (integer *) &(b))
void zzr605 AA((integer a,integer * b));
#define r605(a, b) zzr605((integer) (a), (integer *) &(b))
integer zr606 AA((integer a));
/* The macro converts the argument and leaves the result alone. With integer a whole-number type
   and a result of 7, r606(x) / 2 is 3; divide by 2.0 to get 3.5. */
#define r606(a) zr606((integer) (a))
void zr607 AA((integer a));
#define r607(a) zr607((integer) (a))
void zzr608 AA((integer a,integer * b));
#define r608(a, b) zzr608((integer) (a), (integer *) &(b))
void zzr609 AA((integer a,integer * b));
#define r609(a, b) zzr609((integer) (a), (integer *) &(b))
void zr610 AA((integer a));
#define r610(a) zr610((integer) (a))
integer r611 AA((void));
void r612 AA((void));
void zzr613 AA((integer a,integer * b));
#define r613(a, b) zzr613((integer) (a), (integer *) &(b))
void zzr614 AA((integer a,integer * b));
#define r614(a, b) zzr614((integer) (a), (integer *) &(b))
integer r615 AA((void));
integer zzr616 AA((integer a,integer * b));
#define r616(a, b) zzr616((integer) (a), (integer *) &(b))
void zr617 AA((integer a));
#define r617(a) zr617((integer) (a))
void r618 AA((void));
void zr619 AA((integer a));
#define r619(a) zr619((integer) (a))
integer r620 AA((void));
void r621 AA((void));
void zzr622 AA((integer a,integer * b));
#define r622(a, b) zzr622((integer) (a), (integer *) &(b))
integer r623 AA((void));
integer zzr624 AA((integer a,integer * b));
#define r624(a, b) zzr624((integer) (a), (integer *) &(b))
integer zr625 AA((integer a));
#define r625(a) zr625((integer) (a))
void zr626 AA((integer a));
#define r626(a) zr626((integer) (a))
integer zzr627 AA((integer a,integer * b));
#define r627(a, b) zzr627((integer) (a), (integer *) &(b))
integer zzr628 AA((integer a,integer * b));
#define r628(a, b) zzr628((integer) (a), (integer *) &(b))
integer zr629 AA((integer a));
#define r629(a) zr629((integer) (a))
void r630 AA((void));
void zzr631 AA((integer a,integer * b));
#define r631(a, b) zzr631((integer) (a), (integer *) &(b))
void r632 AA((void));
void zzr633 AA((integer a,integer * b));
#define r633(a, b) zzr633((integer) (a), (integer *) &(b))
void r634 AA((void));
void zzr635 AA((integer a,integer * b));
#define r635(a, b) zzr635((integer) (a), (integer *) &(b))
void r636 AA((void));
integer zr637 AA((integer a));
/* A recursive call inside the definition of zr637 can use either name. r637(a - 1) expands to
   zr637((integer) (a - 1)), so the conversion applies there as well. */
#define r637(a) zr637((integer) (a))
integer r638 AA((void));
void r639 AA((void));
void r640 AA((void));
void zzr641 AA((integer a,integer * b));
#define r641(a, b) zzr641((integer) (a), (integer *) &(b))
integer r642 AA((void));
integer zr643 AA((integer a));
#define r643(a) zr643((integer) (a))
void zzr644 AA((integer a,integer * b));
#define r644(a, b) zzr644((integer) (a), (integer *) &(b))
integer zr645 AA((integer a));
#define r645(a) zr645((integer) (a))
integer zr646 AA((integer a));
#define r646(a) zr646((integer) (a))
integer r647 AA((void));
void r648 AA((void));
void r649 AA((void));
integer zr650 AA((integer a));
#define r650(a) zr650((integer) (a))
void r651 AA((void));
void r652 AA((void));
integer zzr653 AA((integer a,integer * b));
#define r653(a, b) zzr653((integer) (a), (integer *) &(b))
void zzr654 AA((integer a,integer * b));
#define r654(a, b) zzr654((integer) (a), (integer *) &(b))
void zr655 AA((integer a));
/* Real arithmetic may land just under the expected whole number, and the cast then drops almost a
   full unit. In double precision 0.29 * 100 is slightly less than 29, so r655(0.29 * 100) passes
   28; round before the call. */
#define r655(a) zr655((integer) (a))
integer zzr656 AA((integer a,integer * b));
#define r656(a, b) zzr656((integer) (a), (integer *) &(b))
void zr657 AA((integer a));
#define r657(a) zr657((integer) (a))
void zr658 AA((integer a));
#define r658(a) zr658((integer) (a))
void r659 AA((void));
integer r660 AA((void));
integer zzr661 AA((integer a,integer * b));
#define r661(a, b) zzr661((integer) (a), (integer *) &(b))
integer r662 AA((void));
void r663 AA((void));
void zr664 AA((integer a));
#define r664(a) zr664((integer) (a))
integer r665 AA((void));
void zzr666 AA((integer a,integer * b));
#define r666(a, b) zzr666((integer) (a), (integer *) &(b))
void r667 AA((void));
void r668 AA((void));
void zr669 AA((integer a));
#define r669(a) zr669((integer) (a))
void r670 AA((void));
void zr671 AA((integer a));
#define r671(a) zr671((integer) (a))
integer r672 AA((void));
integer r673 AA((void));
void r674 AA((void));
integer r675 AA((void));
void r676 AA((void));
integer zr677 AA((integer a));
#define r677(a) zr677((integer) (a))
void r678 AA((void));
integer zr679 AA((integer a));
#define r679(a) zr679((integer) (a))
void r680 AA((void));
integer zr681 AA((integer a));
#define r681(a) zr681((integer) (a))
void zr682 AA((integer a));
#define r682(a) zr682((integer) (a))
void zzr683 AA((integer a,integer * b));
#define r683(a, b) zzr683((integer) (a), (integer *) &(b))
integer zr684 AA((integer a));
#define r684(a) zr684((integer) (a))
integer zr685 AA((integer a));
#define r685(a) zr685((integer) (a))
void zr686 AA((integer a));
#define r686(a) zr686((integer) (a))
void zzr687 AA((integer a,integer * b));
#define r687(a, b) zzr687((integer) (a), (integer *) &(b))
integer zzr688 AA((integer a,integer * b));
#define r688(a, b) zzr688((integer) (a), (integer *) &(b))
integer zr689 AA((integer a));
#define r689(a) zr689((integer) (a))
void zr690 AA((integer a));
#define r690(a) zr690((integer) (a))
void zzr691 AA((integer a,integer * b));
#define r691(a, b) zzr691((integer) (a), (integer *) &(b))
void zzr692 AA((integer a,integer * b));
#define r692(a, b) zzr692((integer) (a), (integer *) &(b))
/* The value is known only at run time, so in C r693() cannot initialise a static or file-scope
   variable. Assign it inside a function instead. */
integer r693 AA((void));
void zr694 AA((integer a));
#define r694(a) zr694((integer) (a))
void zr695 AA((integer a));
#define r695(a) zr695((integer) (a))
integer r696 AA((void));
integer zzr697 AA((integer a,integer * b));
#define r697(a, b) zzr697((integer) (a), (integer *) &(b))
void zzr698 AA((integer a,integer * b));
#define r698(a, b) zzr698((integer) (a), (integer *) &(b))
void r699 AA((void));
void zzr700 AA((integer a,integer * b));
#define r700(a, b) zzr700((integer) (a), (integer *) &(b))
void zzr701 AA((integer a,integer * b));
#define r701(a, b) zzr701((integer) (a), (integer *) &(b))
integer r702 AA((void));
void zr703 AA((integer a));
#define r703(a) zr703((integer) (a))
integer r704 AA((void));
void zr705 AA((integer a));
#define r705(a) zr705((integer) (a))
void r706 AA((void));
void r707 AA((void));
integer zzr708 AA((integer a,integer * b));
#define r708(a, b) zzr708((integer) (a), (integer *) &(b))
integer r709 AA((void));
void zzr710 AA((integer a,integer * b));
#define r710(a, b) zzr710((integer) (a), (integer *) &(b))
integer zr711 AA((integer a));
#define r711(a) zr711((integer) (a))
void zr712 AA((integer a));
#define r712(a) zr712((integer) (a))
void zr713 AA((integer a));
#define r713(a) zr713((integer) (a))
void r714 AA((void));
integer zzr715 AA((integer a,integer * b));
#define r715(a, b) zzr715((integer) (a), (integer *) &(b))
integer zzr716 AA((integer a,integer * b));
#define r716(a, b) zzr716((integer) (a), (integer *) &(b))
void zr717 AA((integer a));
#define r717(a) zr717((integer) (a))
void zr718 AA((integer a));
#define r718(a) zr718((integer) (a))
void zzr719 AA((integer a,integer * b));
#define r719(a, b) zzr719((integer) (a), (integer *) &(b))
integer zr720 AA((integer a));
#define r720(a) zr720((integer) (a))
integer zzr721 AA((integer a,integer * b));
#define r721(a, b) zzr721((integer) (a), (integer *) &(b))
integer zr722 AA((integer a));
#define r722(a) zr722((integer) (a))
void zr723 AA((integer a));
#define r723(a) zr723((integer) (a))
integer zzr724 AA((integer a,integer * b));
#define r724(a, b) zzr724((integer) (a), (integer *) &(b))
void zr725 AA((integer a));
#define r725(a) zr725((integer) (a))
void zr726 AA((integer a));
#define r726(a) zr726((integer) (a))
void zr727 AA((integer a));
#define r727(a) zr727((integer) (a))
integer r728 AA((void));
void zr729 AA((integer a));
#define r729(a) zr729((integer) (a))
void zzr730 AA((integer a,integer * b));
#define r730(a, b) zzr730((integer) (a), (integer *) &(b))
void zr731 AA((integer a));
#define r731(a) zr731((integer) (a))
void zzr732 AA((integer a,integer * b));
#define r732(a, b) zzr732((integer) (a), (integer *) &(b))
integer zzr733 AA((integer a,integer * b));
#define r733(a, b) zzr733((integer) (a), (integer *) &(b))
void r734 AA((void));
void r735 AA((void));
void r736 AA((void));
integer zr737 AA((integer a));
#define r737(a) zr737((integer) (a))
integer r738 AA((void));
integer zr739 AA((integer a));
#define r739(a) zr739((integer) (a))
integer zzr740 AA((integer a,integer * b));
#define r740(a, b) zzr740((integer) (a), (integer *) &(b))
void r741 AA((void));
void r742 AA((void));
void zzr743 AA((integer a,integer * b));
#define r743(a, b) zzr743((integer) (a), (integer *) &(b))
integer zzr744 AA((integer a,integer * b));
#define r744(a, b) zzr744((integer) (a), (integer *) &(b))
void zr745 AA((integer a));
#define r745(a) zr745((integer) (a))
integer zzr746 AA((integer a,integer * b));
#define r746(a, b) zzr746((integer) (a), (integer *) &(b))
void zr747 AA((integer a));
#define r747(a) zr747((integer) (a))
integer zzr748 AA((integer a,integer * b));
#define r748(a, b) zzr748((integer) (a), (integer *) &(b))
integer zr749 AA((integer a));
#define r749(a) zr749((integer) (a))
void zr750 AA((integer a));
#define r750(a) zr750((integer) (a))
void r751 AA((void));
void r752 AA((void));
integer zzr753 AA((integer a,integer * b));
#define r753(a, b) zzr753((integer) (a), (integer *) &(b))
integer r754 AA((void));
void zzr755 AA((integer a,integer * b));
#define r755(a, b) zzr755((integer) (a), (integer *) &(b))
integer r756 AA((void));
integer zr757 AA((integer a));
#define r757(a) zr757((integer) (a))
integer r758 AA((void));
integer zzr759 AA((integer a,integer * b));
#define r759(a, b) zzr759((integer) (a), (integer *) &(b))
integer zzr760 AA((integer a,integer * b));
#define r760(a, b) zzr760((integer) (a), (integer *) &(b))
void r761 AA((void));
integer r762 AA((void));
void r763 AA((void));
integer r764 AA((void));
integer zzr765 AA((integer a,integer * b));
/* An unsigned variable of the same width may be passed as b, since C lets it be accessed through
   its signed counterpart. The bits stay as they are: with 32 bits, 4294967295 in the variable
   usually reads as -1 in the routine. */
#define r765(a, b) zzr765((integer) (a), (integer *) &(b))
integer r766 AA((void));
integer zr767 AA((integer a));
#define r767(a) zr767((integer) (a))
void zzr768 AA((integer a,integer * b));
#define r768(a, b) zzr768((integer) (a), (integer *) &(b))
void zzr769 AA((integer a,integer * b));
#define r769(a, b) zzr769((integer) (a), (integer *) &(b))
void zr770 AA((integer a));
#define r770(a) zr770((integer) (a))
integer zzr771 AA((integer a,integer * b));
#define r771(a, b) zzr771((integer) (a), (integer *) &(b))
void zzr772 AA((integer a,integer * b));
#define r772(a, b) zzr772((integer) (a), (integer *) &(b))
void r773 AA((void));
integer zr774 AA((integer a));
#define r774(a) zr774((integer) (a))
integer zr775 AA((integer a));
#define r775(a) zr775((integer) (a))
integer r776 AA((void));
integer zr777 AA((integer a));
#define r777(a) zr777((integer) (a))
void zr778 AA((integer a));
#define r778(a) zr778((integer) (a))
void r779 AA((void));
void r780 AA((void));
void zr781 AA((integer a));
#define r781(a) zr781((integer) (a))
integer zzr782 AA((integer a,integer * b));
#define r782(a, b) zzr782((integer) (a), (integer *) &(b))
integer zr783 AA((integer a));
/* The two casts do different things. The first converts a value, so a real 2.7 given as a arrives
   as 2. The second only relabels an address, so a real variable given as b is not converted and
   its bytes would be taken for an integer. */
#define r783(a) zr783((integer) (a))
void zzr784 AA((integer a,integer * b));
#define r784(a, b) zzr784((integer) (a), (integer *) &(b))
void zr785 AA((integer a));
#define r785(a) zr785((integer) (a))
integer r786 AA((void));
void r787 AA((void));
integer r788 AA((void));
integer zr789 AA((integer a));
#define r789(a) zr789((integer) (a))
integer zzr790 AA((integer a,integer * b));
#define r790(a, b) zzr790((integer) (a), (integer *) &(b))
void r791 AA((void));
void r792 AA((void));
integer zzr793 AA((integer a,integer * b));
#define r793(a, b) zzr793((integer) (a), (integer *) &(b))
integer zzr794 AA((integer a,integer * b));
#define r794(a, b) zzr794((integer) (a), (integer *) &(b))
void r795 AA((void));
void zzr796 AA((integer a,integer * b));
#define r796(a, b) zzr796((integer) (a), (integer *) &(b))
void zr797 AA((integer a));
#define r797(a) zr797((integer) (a))
void r798 AA((void));
void zr799 AA((integer a));
#define r799(a) zr799((integer) (a))
void r800 AA((void));
void zr801 AA((integer a));
#define r801(a) zr801((integer) (a))
/* r802 to r806 return nothing and take nothing. Leaving out the parentheses still compiles: r802;
   is a valid statement that does nothing, with at most a compiler warning. */
void r802 AA((void));
void r803 AA((void));
void r804 AA((void));
void r805 AA((void));
void r806 AA((void));
integer r807 AA((void));
integer zr808 AA((integer a));
#define r808(a) zr808((integer) (a))
void r809 AA((void));
void zr810 AA((integer a));
#define r810(a) zr810((integer) (a))
void r811 AA((void));
void zzr812 AA((integer a,integer * b));
#define r812(a, b) zzr812((integer) (a), (integer *) &(b))
void r813 AA((void));
void zzr814 AA((integer a,integer * b));
#define r814(a, b) zzr814((integer) (a), (integer *) &(b))
void r815 AA((void));
integer r816 AA((void));
void zr817 AA((integer a));
#define r817(a) zr817((integer) (a))
integer zr818 AA((integer a));
#define r818(a) zr818((integer) (a))
void zr819 AA((integer a));
#define r819(a) zr819((integer) (a))
void r820 AA((void));
void zr821 AA((integer a));
#define r821(a) zr821((integer) (a))
integer r822 AA((void));
void zr823 AA((integer a));
#define r823(a) zr823((integer) (a))
void r824 AA((void));
integer zzr825 AA((integer a,integer * b));
#define r825(a, b) zzr825((integer) (a), (integer *) &(b))
void r826 AA((void));
integer zr827 AA((integer a));
#define r827(a) zr827((integer) (a))
integer zr828 AA((integer a));
#define r828(a) zr828((integer) (a))
integer zr829 AA((integer a));
#define r829(a) zr829((integer) (a))
integer zr830 AA((integer a));
#define r830(a) zr830((integer) (a))
void zzr831 AA((integer a,integer * b));
#define r831(a, b) zzr831((integer) (a), (integer *) &(b))
void zzr832 AA((integer a,integer * b));
#define r832(a, b) zzr832((integer) (a), (integer *) &(b))
void zzr833 AA((integer a,integer * b));
#define r833(a, b) zzr833((integer) (a), (integer *) &(b))
integer zr834 AA((integer a));
#define r834(a) zr834((integer) (a))
void zzr835 AA((integer a,integer * b));
#define r835(a, b) zzr835((integer) (a), (integer *) &(b))
void zzr836 AA((integer a,integer * b));
#define r836(a, b) zzr836((integer) (a), (integer *) &(b))
void zzr837 AA((integer a,integer * b));
#define r837(a, b) zzr837((integer) (a), (integer *) &(b))
void zzr838 AA((integer a,integer * b));
#define r838(a, b) zzr838((integer) (a), (integer *) &(b))
integer zr839 AA((integer a));
#define r839(a) zr839((integer) (a))
integer r840 AA((void));
integer zzr841 AA((integer a,integer * b));
#define r841(a, b) zzr841((integer) (a), (integer *) &(b))
integer zzr842 AA((integer a,integer * b));
#define r842(a, b) zzr842((integer) (a), (integer *) &(b))
void zzr843 AA((integer a,integer * b));
#define r843(a, b) zzr843((integer) (a), (integer *) &(b))
void zr844 AA((integer a));
#define r844(a) zr844((integer) (a))
void r845 AA((void));
void zzr846 AA((integer a,integer * b));
#define r846(a, b) zzr846((integer) (a), (integer *) &(b))
void r847 AA((void));
void zzr848 AA((integer a,integer * b));
#define r848(a, b) zzr848((integer) (a), (integer *) &(b))
integer zr849 AA((integer a));
#define r849(a) zr849((integer) (a))
integer zzr850 AA((integer a,integer * b));
#define r850(a, b) zzr850((integer) (a), (integer *) &(b))
void zr851 AA((integer a));
#define r851(a) zr851((integer) (a))
integer r852 AA((void));
void zzr853 AA((integer a,integer * b));
#define r853(a, b) zzr853((integer) (a), (integer *) &(b))
integer zzr854 AA((integer a,integer * b));
#define r854(a, b) zzr854((integer) (a), (integer *) &(b))
void zzr855 AA((integer a,integer * b));
#define r855(a, b) zzr855((integer) (a), (integer *) &(b))
integer zr856 AA((integer a));
#define r856(a) zr856((integer) (a))
void zzr857 AA((integer a,integer * b));
#define r857(a, b) zzr857((integer) (a), (integer *) &(b))
void zzr858 AA((integer a,integer * b));
#define r858(a, b) zzr858((integer) (a), (integer *) &(b))
void zr859 AA((integer a));
#define r859(a) zr859((integer) (a))
void zr860 AA((integer a));
#define r860(a) zr860((integer) (a))
void zzr861 AA((integer a,integer * b));
#define r861(a, b) zzr861((integer) (a), (integer *) &(b))
integer r862 AA((void));
void r863 AA((void));
void r864 AA((void));
void zr865 AA((integer a));
#define r865(a) zr865((integer) (a))
void zzr866 AA((integer a,integer * b));
#define r866(a, b) zzr866((integer) (a), (integer *) &(b))
integer zzr867 AA((integer a,integer * b));
#define r867(a, b) zzr867((integer) (a), (integer *) &(b))
void zr868 AA((integer a));
#define r868(a) zr868((integer) (a))
void zr869 AA((integer a));
#define r869(a) zr869((integer) (a))
integer zr870 AA((integer a));
#define r870(a) zr870((integer) (a))
integer r871 AA((void));
void r872 AA((void));
void r873 AA((void));
integer r874 AA((void));
integer zr875 AA((integer a));
#define r875(a) zr875((integer) (a))
void r876 AA((void));
void zzr877 AA((integer a,integer * b));
#define r877(a, b) zzr877((integer) (a), (integer *) &(b))
void r878 AA((void));
void zzr879 AA((integer a,integer * b));
#define r879(a, b) zzr879((integer) (a), (integer *) &(b))
integer zzr880 AA((integer a,integer * b));
#define r880(a, b) zzr880((integer) (a), (integer *) &(b))
void zr881 AA((integer a));
#define r881(a) zr881((integer) (a))
integer zr882 AA((integer a));
/* The cast settles the type and not the range, so -1 or an index past the end of a table goes
   through unchanged. Range checks belong to the caller or to zr882. */
#define r882(a) zr882((integer) (a))
void r883 AA((void));
integer r884 AA((void));
void zr885 AA((integer a));
#define r885(a) zr885((integer) (a))
void zr886 AA((integer a));
#define r886(a) zr886((integer) (a))
integer zr887 AA((integer a));
#define r887(a) zr887((integer) (a))
integer zr888 AA((integer a));
#define r888(a) zr888((integer) (a))
void zr889 AA((integer a));
#define r889(a) zr889((integer) (a))
void zzr890 AA((integer a,integer * b));
#define r890(a, b) zzr890((integer) (a), (integer *) &(b))
integer zzr891 AA((integer a,integer * b));
#define r891(a, b) zzr891((integer) (a), (integer *) &(b))
integer r892 AA((void));
integer zr893 AA((integer a));
#define r893(a) zr893((integer) (a))
void zzr894 AA((integer a,integer * b));
#define r894(a, b) zzr894((integer) (a), (integer *) &(b))
integer zr895 AA((integer a));
#define r895(a) zr895((integer) (a))
void r896 AA((void));
void r897 AA((void));
integer zzr898 AA((integer a,integer * b));
#define r898(a, b) zzr898((integer) (a), (integer *) &(b))
void zzr899 AA((integer a,integer * b));
#define r899(a, b) zzr899((integer) (a), (integer *) &(b))
integer zr900 AA((integer a));
#define r900(a) zr900((integer) (a))
integer zzr901 AA((integer a,integer * b));
#define r901(a, b) zzr901((integer) (a), (integer *) &(b))
void zzr902 AA((integer a,integer * b));
#define r902(a, b) zzr902((integer) (a), (integer *) &(b))
void r903 AA((void));
integer r904 AA((void));
integer zr905 AA((integer a));
#define r905(a) zr905((integer) (a))
integer zr906 AA((integer a));
#define r906(a) zr906((integer) (a))
integer zr907 AA((integer a));
#define r907(a) zr907((integer) (a))
void zzr908 AA((integer a,integer * b));
#define r908(a, b) zzr908((integer) (a), (integer *) &(b))
void zr909 AA((integer a));
#define r909(a) zr909((integer) (a))
integer r910 AA((void));
integer zzr911 AA((integer a,integer * b));
#define r911(a, b) zzr911((integer) (a), (integer *) &(b))
void zzr912 AA((integer a,integer * b));
#define r912(a, b) zzr912((integer) (a), (integer *) &(b))
integer r913 AA((void));
void r914 AA((void));
integer zzr915 AA((integer a,integer * b));
#define r915(a, b) zzr915((integer) (a), (integer *) &(b))
integer r916 AA((void));
void r917 AA((void));
void zr918 AA((integer a));
#define r918(a) zr918((integer) (a))
integer r919 AA((void));
integer zzr920 AA((integer a,integer * b));
#define r920(a, b) zzr920((integer) (a), (integer *) &(b))
void zr921 AA((integer a));
#define r921(a) zr921((integer) (a))
void r922 AA((void));
void r923 AA((void));
void zzr924 AA((integer a,integer * b));
#define r924(a, b) zzr924((integer) (a), (integer *) &(b))
void zzr925 AA((integer a,integer * b));
#define r925(a, b) zzr925((integer) (a), (integer *) &(b))
integer r926 AA((void));
void r927 AA((void));
void zzr928 AA((integer a,integer * b));
#define r928(a, b) zzr928((integer) (a), (integer *) &(b))
integer zr929 AA((integer a));
#define r929(a) zr929((integer) (a))
void r930 AA((void));
/* Operator precedence does not fix the order of calls. In r931() + 10 * r932() either routine may
   run first, so store the results in separate statements when one call affects the other. */
integer r931 AA((void));
integer r932 AA((void));
integer r933 AA((void));
void r934 AA((void));
void zzr935 AA((integer a,integer * b));
#define r935(a, b) zzr935((integer) (a), (integer *) &(b))
integer zr936 AA((integer a));
#define r936(a) zr936((integer) (a))
integer zr937 AA((integer a));
#define r937(a) zr937((integer) (a))
void zzr938 AA((integer a,integer * b));
#define r938(a, b) zzr938((integer) (a), (integer *) &(b))
void zr939 AA((integer a));
#define r939(a) zr939((integer) (a))
integer r940 AA((void));
void zzr941 AA((integer a,integer * b));
#define r941(a, b) zzr941((integer) (a), (integer *) &(b))
void zzr942 AA((integer a,integer * b));
#define r942(a, b) zzr942((integer) (a), (integer *) &(b))
void zzr943 AA((integer a,integer * b));
#define r943(a, b) zzr943((integer) (a), (integer *) &(b))
void zr944 AA((integer a));
#define r944(a) zr944((integer) (a))
void zr945 AA((integer a));
#define r945(a) zr945((integer) (a))
void r946 AA((void));
integer r947 AA((void));
integer r948 AA((void));
integer r949 AA((void));
void zzr950 AA((integer a,integer * b));
#define r950(a, b) zzr950((integer) (a), (integer *) &(b))
void zr951 AA((integer a));
#define r951(a) zr951((integer) (a))
void zzr952 AA((integer a,integer * b));
#define r952(a, b) zzr952((integer) (a), (integer *) &(b))
void zr953 AA((integer a));
#define r953(a) zr953((integer) (a))
void zr954 AA((integer a));
#define r954(a) zr954((integer) (a))
integer zzr955 AA((integer a,integer * b));
#define r955(a, b) zzr955((integer) (a), (integer *) &(b))
integer zr956 AA((integer a));
#define r956(a) zr956((integer) (a))
void zzr957 AA((integer a,integer * b));
#define r957(a, b) zzr957((integer) (a), (integer *) &(b))
void r958 AA((void));
void zzr959 AA((integer a,integer * b));
#define r959(a, b) zzr959((integer) (a), (integer *) &(b))
void zzr960 AA((integer a,integer * b));
#define r960(a, b) zzr960((integer) (a), (integer *) &(b))
void zzr961 AA((integer a,integer * b));
#define r961(a, b) zzr961((integer) (a), (integer *) &(b))
void zzr962 AA((integer a,integer * b));
#define r962(a, b) zzr962((integer) (a), (integer *) &(b))
void zzr963 AA((integer a,integer * b));
#define r963(a, b) zzr963((integer) (a), (integer *) &(b))
integer r964 AA((void));
integer zr965 AA((integer a));
#define r965(a) zr965((integer) (a))
void zzr966 AA((integer a,integer * b));
#define r966(a, b) zzr966((integer) (a), (integer *) &(b))
void zzr967 AA((integer a,integer * b));
#define r967(a, b) zzr967((integer) (a), (integer *) &(b))
integer zr968 AA((integer a));
#define r968(a) zr968((integer) (a))
void zzr969 AA((integer a,integer * b));
#define r969(a, b) zzr969((integer) (a), (integer *) &(b))
void zr970 AA((integer a));
#define r970(a) zr970((integer) (a))
void zr971 AA((integer a));
#define r971(a) zr971((integer) (a))
void zzr972 AA((integer a,integer * b));
#define r972(a, b) zzr972((integer) (a), (integer *) &(b))
void zzr973 AA((integer a,integer * b));
#define r973(a, b) zzr973((integer) (a), (integer *) &(b))
void zr974 AA((integer a));
#define r974(a) zr974((integer) (a))
void r975 AA((void));
integer zr976 AA((integer a));
#define r976(a) zr976((integer) (a))
integer zzr977 AA((integer a,integer * b));
#define r977(a, b) zzr977((integer) (a), (integer *) &(b))
void zzr978 AA((integer a,integer * b));
#define r978(a, b) zzr978((integer) (a), (integer *) &(b))
void zr979 AA((integer a));
#define r979(a) zr979((integer) (a))
void zr980 AA((integer a));
#define r980(a) zr980((integer) (a))
integer zzr981 AA((integer a,integer * b));
#define r981(a, b) zzr981((integer) (a), (integer *) &(b))
void r982 AA((void));
integer r983 AA((void));
void r984 AA((void));
integer zr985 AA((integer a));
#define r985(a) zr985((integer) (a))
void zzr986 AA((integer a,integer * b));
#define r986(a, b) zzr986((integer) (a), (integer *) &(b))
void r987 AA((void));
void zr988 AA((integer a));
#define r988(a) zr988((integer) (a))
integer zzr989 AA((integer a,integer * b));
#define r989(a, b) zzr989((integer) (a), (integer *) &(b))
void zr990 AA((integer a));
#define r990(a) zr990((integer) (a))
void r991 AA((void));
void zr992 AA((integer a));
#define r992(a) zr992((integer) (a))
void r993 AA((void));
integer zr994 AA((integer a));
#define r994(a) zr994((integer) (a))
integer zr995 AA((integer a));
#define r995(a) zr995((integer) (a))
void zr996 AA((integer a));
#define r996(a) zr996((integer) (a))
void r997 AA((void));
void r998 AA((void));
integer zzr999 AA((integer a,integer * b));
#define r999(a, b) zzr999((integer) (a), (integer *) &(b))
integer r1000 AA((void));
void zr1001 AA((integer a));
#define r1001(a) zr1001((integer) (a))
void zzr1002 AA((integer a,integer * b));
#define r1002(a, b) zzr1002((integer) (a), (integer *) &(b))
integer zzr1003 AA((integer a,integer * b));
#define r1003(a, b) zzr1003((integer) (a), (integer *) &(b))
void r1004 AA((void));
void r1005 AA((void));
void zr1006 AA((integer a));
#define r1006(a) zr1006((integer) (a))
void zr1007 AA((integer a));
#define r1007(a) zr1007((integer) (a))
integer r1008 AA((void));
integer r1009 AA((void));
void zr1010 AA((integer a));
#define r1010(a) zr1010((integer) (a))
integer zr1011 AA((integer a));
#define r1011(a) zr1011((integer) (a))
void zr1012 AA((integer a));
#define r1012(a) zr1012((integer) (a))
integer zr1013 AA((integer a));
#define r1013(a) zr1013((integer) (a))
integer zzr1014 AA((integer a,integer * b));
#define r1014(a, b) zzr1014((integer) (a), (integer *) &(b))
void zzr1015 AA((integer a,integer * b));
#define r1015(a, b) zzr1015((integer) (a), (integer *) &(b))
void r1016 AA((void));
void zr1017 AA((integer a));
#define r1017(a) zr1017((integer) (a))
void r1018 AA((void));
void r1019 AA((void));
void zr1020 AA((integer a));
#define r1020(a) zr1020((integer) (a))
void r1021 AA((void));
integer zr1022 AA((integer a));
#define r1022(a) zr1022((integer) (a))
void zzr1023 AA((integer a,integer * b));
#define r1023(a, b) zzr1023((integer) (a), (integer *) &(b))
integer zzr1024 AA((integer a,integer * b));
#define r1024(a, b) zzr1024((integer) (a), (integer *) &(b))
/* r1025, r1026 and r1027 have the same type and can sit together in a table of void (*)(void)
   pointers. A table of one-argument routines has to list the zr names and loses the macro's cast,
   though a call through a prototyped pointer still converts arithmetic arguments. */
void r1025 AA((void));
void r1026 AA((void));
void r1027 AA((void));
integer r1028 AA((void));
void r1029 AA((void));
integer zzr1030 AA((integer a,integer * b));
#define r1030(a, b) zzr1030((integer) (a), (integer *) &(b))
void zzr1031 AA((integer a,integer * b));
#define r1031(a, b) zzr1031((integer) (a), (integer *) &(b))
void zr1032 AA((integer a));
#define r1032(a) zr1032((integer) (a))
void zzr1033 AA((integer a,integer * b));
#define r1033(a, b) zzr1033((integer) (a), (integer *) &(b))
void zr1034 AA((integer a));
#define r1034(a) zr1034((integer) (a))
integer r1035 AA((void));
integer zzr1036 AA((integer a,integer * b));
#define r1036(a, b) zzr1036((integer) (a), (integer *) &(b))
void zzr1037 AA((integer a,integer * b));
#define r1037(a, b) zzr1037((integer) (a), (integer *) &(b))
void zr1038 AA((integer a));
#define r1038(a) zr1038((integer) (a))
integer zr1039 AA((integer a));
#define r1039(a) zr1039((integer) (a))
void zzr1040 AA((integer a,integer * b));
#define r1040(a, b) zzr1040((integer) (a), (integer *) &(b))
integer zzr1041 AA((integer a,integer * b));
#define r1041(a, b) zzr1041((integer) (a), (integer *) &(b))
integer r1042 AA((void));
integer zr1043 AA((integer a));
#define r1043(a) zr1043((integer) (a))
integer zzr1044 AA((integer a,integer * b));
#define r1044(a, b) zzr1044((integer) (a), (integer *) &(b))
integer r1045 AA((void));
integer zzr1046 AA((integer a,integer * b));
#define r1046(a, b) zzr1046((integer) (a), (integer *) &(b))
void zzr1047 AA((integer a,integer * b));
#define r1047(a, b) zzr1047((integer) (a), (integer *) &(b))
void zr1048 AA((integer a));
/* A character constant is passed as its code: r1048('A') sends 65 where the character set is
   ASCII. A string in double quotes would send its address as a number. */
#define r1048(a) zr1048((integer) (a))
integer zzr1049 AA((integer a,integer * b));
#define r1049(a, b) zzr1049((integer) (a), (integer *) &(b))
integer zr1050 AA((integer a));
#define r1050(a) zr1050((integer) (a))
integer zr1051 AA((integer a));
#define r1051(a) zr1051((integer) (a))
void zr1052 AA((integer a));
#define r1052(a) zr1052((integer) (a))
integer r1053 AA((void));
void zzr1054 AA((integer a,integer * b));
#define r1054(a, b) zzr1054((integer) (a), (integer *) &(b))
integer zzr1055 AA((integer a,integer * b));
#define r1055(a, b) zzr1055((integer) (a), (integer *) &(b))
void r1056 AA((void));
void zzr1057 AA((integer a,integer * b));
#define r1057(a, b) zzr1057((integer) (a), (integer *) &(b))
integer zzr1058 AA((integer a,integer * b));
#define r1058(a, b) zzr1058((integer) (a), (integer *) &(b))
void zr1059 AA((integer a));
#define r1059(a) zr1059((integer) (a))
integer zzr1060 AA((integer a,integer * b));
#define r1060(a, b) zzr1060((integer) (a), (integer *) &(b))
integer r1061 AA((void));
integer zr1062 AA((integer a));
#define r1062(a) zr1062((integer) (a))
integer r1063 AA((void));
integer zr1064 AA((integer a));
#define r1064(a) zr1064((integer) (a))
integer zr1065 AA((integer a));
#define r1065(a) zr1065((integer) (a))
void zr1066 AA((integer a));
#define r1066(a) zr1066((integer) (a))
void r1067 AA((void));
void r1068 AA((void));
integer zzr1069 AA((integer a,integer * b));
/* A caller with no use for the stored value must still supply a variable. Writing 0 or NULL as b
   does not compile, because neither has an address, so pass a scratch integer. */
#define r1069(a, b) zzr1069((integer) (a), (integer *) &(b))
void zzr1070 AA((integer a,integer * b));
#define r1070(a, b) zzr1070((integer) (a), (integer *) &(b))
integer zzr1071 AA((integer a,integer * b));
#define r1071(a, b) zzr1071((integer) (a), (integer *) &(b))
void zzr1072 AA((integer a,integer * b));
#define r1072(a, b) zzr1072((integer) (a), (integer *) &(b))
void zzr1073 AA((integer a,integer * b));
#define r1073(a, b) zzr1073((integer) (a), (integer *) &(b))
void zzr1074 AA((integer a,integer * b));
#define r1074(a, b) zzr1074((integer) (a), (integer *) &(b))
integer r1075 AA((void));
integer zzr1076 AA((integer a,integer * b));
#define r1076(a, b) zzr1076((integer) (a), (integer *) &(b))
void r1077 AA((void));
void zzr1078 AA((integer a,integer * b));
#define r1078(a, b) zzr1078((integer) (a), (integer *) &(b))
integer r1079 AA((void));
integer zzr1080 AA((integer a,integer * b));
#define r1080(a, b) zzr1080((integer) (a), (integer *) &(b))
integer zzr1081 AA((integer a,integer * b));
#define r1081(a, b) zzr1081((integer) (a), (integer *) &(b))
void zzr1082 AA((integer a,integer * b));
#define r1082(a, b) zzr1082((integer) (a), (integer *) &(b))
integer zr1083 AA((integer a));
#define r1083(a) zr1083((integer) (a))
integer r1084 AA((void));
integer r1085 AA((void));
void r1086 AA((void));
integer zzr1087 AA((integer a,integer * b));
#define r1087(a, b) zzr1087((integer) (a), (integer *) &(b))
void zr1088 AA((integer a));
#define r1088(a) zr1088((integer) (a))
integer r1089 AA((void));
void r1090 AA((void));
void zr1091 AA((integer a));
#define r1091(a) zr1091((integer) (a))
void zr1092 AA((integer a));
#define r1092(a) zr1092((integer) (a))
integer zzr1093 AA((integer a,integer * b));
#define r1093(a, b) zzr1093((integer) (a), (integer *) &(b))
void zzr1094 AA((integer a,integer * b));
#define r1094(a, b) zzr1094((integer) (a), (integer *) &(b))
void r1095 AA((void));
integer r1096 AA((void));
integer zzr1097 AA((integer a,integer * b));
#define r1097(a, b) zzr1097((integer) (a), (integer *) &(b))
void r1098 AA((void));
integer r1099 AA((void));
void r1100 AA((void));
void zzr1101 AA((integer a,integer * b));
#define r1101(a, b) zzr1101((integer) (a), (integer *) &(b))
void r1102 AA((void));
void r1103 AA((void));
integer zr1104 AA((integer a));
#define r1104(a) zr1104((integer) (a))
void r1105 AA((void));
integer zzr1106 AA((integer a,integer * b));
#define r1106(a, b) zzr1106((integer) (a), (integer *) &(b))
void zzr1107 AA((integer a,integer * b));
#define r1107(a, b) zzr1107((integer) (a), (integer *) &(b))
void zr1108 AA((integer a));
#define r1108(a) zr1108((integer) (a))
integer zr1109 AA((integer a));
#define r1109(a) zr1109((integer) (a))
integer zzr1110 AA((integer a,integer * b));
#define r1110(a, b) zzr1110((integer) (a), (integer *) &(b))
integer r1111 AA((void));
integer zzr1112 AA((integer a,integer * b));
#define r1112(a, b) zzr1112((integer) (a), (integer *) &(b))
integer r1113 AA((void));
integer r1114 AA((void));
void zr1115 AA((integer a));
#define r1115(a) zr1115((integer) (a))
integer zr1116 AA((integer a));
#define r1116(a) zr1116((integer) (a))
void r1117 AA((void));
void r1118 AA((void));
integer zzr1119 AA((integer a,integer * b));
#define r1119(a, b) zzr1119((integer) (a), (integer *) &(b))
void zr1120 AA((integer a));
#define r1120(a) zr1120((integer) (a))
integer r1121 AA((void));
void zzr1122 AA((integer a,integer * b));
#define r1122(a, b) zzr1122((integer) (a), (integer *) &(b))
integer zr1123 AA((integer a));
#define r1123(a) zr1123((integer) (a))
void zr1124 AA((integer a));
#define r1124(a) zr1124((integer) (a))
integer zzr1125 AA((integer a,integer * b));
#define r1125(a, b) zzr1125((integer) (a), (integer *) &(b))
void zr1126 AA((integer a));
#define r1126(a) zr1126((integer) (a))
void zr1127 AA((integer a));
#define r1127(a) zr1127((integer) (a))
void zr1128 AA((integer a));
/* The fraction is dropped in the caller's code, before the routine is entered, so zr1128 cannot
   tell 2 from 2.7. Anything that depends on the fraction must happen before the call. */
#define r1128(a) zr1128((integer) (a))
integer zr1129 AA((integer a));
#define r1129(a) zr1129((integer) (a))
void zr1130 AA((integer a));
#define r1130(a) zr1130((integer) (a))
void zr1131 AA((integer a));
#define r1131(a) zr1131((integer) (a))
integer zr1132 AA((integer a));
#define r1132(a) zr1132((integer) (a))
void r1133 AA((void));
void zzr1134 AA((integer a,integer * b));
#define r1134(a, b) zzr1134((integer) (a), (integer *) &(b))
void zr1135 AA((integer a));
#define r1135(a) zr1135((integer) (a))
void zzr1136 AA((integer a,integer * b));
#define r1136(a, b) zzr1136((integer) (a), (integer *) &(b))
integer zzr1137 AA((integer a,integer * b));
#define r1137(a, b) zzr1137((integer) (a), (integer *) &(b))
void r1138 AA((void));
integer r1139 AA((void));
void zzr1140 AA((integer a,integer * b));
#define r1140(a, b) zzr1140((integer) (a), (integer *) &(b))
integer zzr1141 AA((integer a,integer * b));
/* Neighbouring elements can be given together. With t holding 4, 9, 6 and i at 0, r1141(t[i], t[i
   + 1]) passes the value 4 and the address of the element holding 9. A store through b changes
   t[1] and leaves t[0] alone. */
#define r1141(a, b) zzr1141((integer) (a), (integer *) &(b))
void zzr1142 AA((integer a,integer * b));
#define r1142(a, b) zzr1142((integer) (a), (integer *) &(b))
void r1143 AA((void));
integer zr1144 AA((integer a));
#define r1144(a) zr1144((integer) (a))
integer zzr1145 AA((integer a,integer * b));
#define r1145(a, b) zzr1145((integer) (a), (integer *) &(b))
integer r1146 AA((void));
integer r1147 AA((void));
void zr1148 AA((integer a));
#define r1148(a) zr1148((integer) (a))
void zr1149 AA((integer a));
#define r1149(a) zr1149((integer) (a))
void zzr1150 AA((integer a,integer * b));
#define r1150(a, b) zzr1150((integer) (a), (integer *) &(b))
integer r1151 AA((void));
integer r1152 AA((void));
void r1153 AA((void));
void r1154 AA((void));
void zr1155 AA((integer a));
#define r1155(a) zr1155((integer) (a))
integer zr1156 AA((integer a));
#define r1156(a) zr1156((integer) (a))
integer r1157 AA((void));
integer zr1158 AA((integer a));
#define r1158(a) zr1158((integer) (a))
void r1159 AA((void));
integer r1160 AA((void));
void zr1161 AA((integer a));
#define r1161(a) zr1161((integer) (a))
integer r1162 AA((void));
void zzr1163 AA((integer a,integer * b));
#define r1163(a, b) zzr1163((integer) (a), (integer *) &(b))
void zr1164 AA((integer a));
#define r1164(a) zr1164((integer) (a))
void zr1165 AA((integer a));
#define r1165(a) zr1165((integer) (a))
void r1166 AA((void));
integer zzr1167 AA((integer a,integer * b));
#define r1167(a, b) zzr1167((integer) (a), (integer *) &(b))
integer zr1168 AA((integer a));
/* To let this routine change a caller's variable, a cast value is not enough. Follow the pattern
   of the zzr entries: add an integer * parameter, apply & in the macro, and update the definition
   and each call. */
#define r1168(a) zr1168((integer) (a))
void zr1169 AA((integer a));
#define r1169(a) zr1169((integer) (a))
void zzr1170 AA((integer a,integer * b));
#define r1170(a, b) zzr1170((integer) (a), (integer *) &(b))
integer zzr1171 AA((integer a,integer * b));
#define r1171(a, b) zzr1171((integer) (a), (integer *) &(b))
void r1172 AA((void));
integer zzr1173 AA((integer a,integer * b));
#define r1173(a, b) zzr1173((integer) (a), (integer *) &(b))
integer zr1174 AA((integer a));
#define r1174(a) zr1174((integer) (a))
void zzr1175 AA((integer a,integer * b));
#define r1175(a, b) zzr1175((integer) (a), (integer *) &(b))
void zr1176 AA((integer a));
#define r1176(a) zr1176((integer) (a))
void zzr1177 AA((integer a,integer * b));
#define r1177(a, b) zzr1177((integer) (a), (integer *) &(b))
void zr1178 AA((integer a));
#define r1178(a) zr1178((integer) (a))
void zzr1179 AA((integer a,integer * b));
#define r1179(a, b) zzr1179((integer) (a), (integer *) &(b))
integer r1180 AA((void));
void zzr1181 AA((integer a,integer * b));
#define r1181(a, b) zzr1181((integer) (a), (integer *) &(b))
void zr1182 AA((integer a));
#define r1182(a) zr1182((integer) (a))
void zzr1183 AA((integer a,integer * b));
#define r1183(a, b) zzr1183((integer) (a), (integer *) &(b))
void zr1184 AA((integer a));
#define r1184(a) zr1184((integer) (a))
integer r1185 AA((void));
void r1186 AA((void));
integer zzr1187 AA((integer a,integer * b));
#define r1187(a, b) zzr1187((integer) (a), (integer *) &(b))
void zzr1188 AA((integer a,integer * b));
#define r1188(a, b) zzr1188((integer) (a), (integer *) &(b))
void zr1189 AA((integer a));
#define r1189(a) zr1189((integer) (a))
integer zr1190 AA((integer a));
#define r1190(a) zr1190((integer) (a))
integer zzr1191 AA((integer a,integer * b));
#define r1191(a, b) zzr1191((integer) (a), (integer *) &(b))
void r1192 AA((void));
integer r1193 AA((void));
void zzr1194 AA((integer a,integer * b));
#define r1194(a, b) zzr1194((integer) (a), (integer *) &(b))
integer r1195 AA((void));
integer zzr1196 AA((integer a,integer * b));
#define r1196(a, b) zzr1196((integer) (a), (integer *) &(b))
void zzr1197 AA((integer a,integer * b));
#define r1197(a, b) zzr1197((integer) (a), (integer *) &(b))
void zzr1198 AA((integer a,integer * b));
#define r1198(a, b) zzr1198((integer) (a), (integer *) &(b))
integer zr1199 AA((integer a));
#define r1199(a) zr1199((integer) (a))
void zr1200 AA((integer a));
#define r1200(a) zr1200((integer) (a))
void zzr1201 AA((integer a,integer * b));
#define r1201(a, b) zzr1201((integer) (a), (integer *) &(b))
integer r1202 AA((void));
integer r1203 AA((void));
integer zr1204 AA((integer a));
#define r1204(a) zr1204((integer) (a))
void r1205 AA((void));
void r1206 AA((void));
integer r1207 AA((void));
void r1208 AA((void));
integer zr1209 AA((integer a));
#define r1209(a) zr1209((integer) (a))
void zzr1210 AA((integer a,integer * b));
#define r1210(a, b) zzr1210((integer) (a), (integer *) &(b))
integer r1211 AA((void));
void zzr1212 AA((integer a,integer * b));
#define r1212(a, b) zzr1212((integer) (a), (integer *) &(b))
void r1213 AA((void));
void zzr1214 AA((integer a,integer * b));
#define r1214(a, b) zzr1214((integer) (a), (integer *) &(b))
void r1215 AA((void));
integer zzr1216 AA((integer a,integer * b));
#define r1216(a, b) zzr1216((integer) (a), (integer *) &(b))
/* Calls of this shape chain from the inside out: r1217(r1218(r1219(x))) runs zr1219 first, then
   zr1218 on its result, then zr1217. The order is fixed because each needs the value of the one
   before. */
integer zr1217 AA((integer a));
#define r1217(a) zr1217((integer) (a))
integer zr1218 AA((integer a));
#define r1218(a) zr1218((integer) (a))
integer zr1219 AA((integer a));
#define r1219(a) zr1219((integer) (a))
integer r1220 AA((void));
void zzr1221 AA((integer a,integer * b));
#define r1221(a, b) zzr1221((integer) (a), (integer *) &(b))
integer r1222 AA((void));
void zr1223 AA((integer a));
#define r1223(a) zr1223((integer) (a))
void zzr1224 AA((integer a,integer * b));
#define r1224(a, b) zzr1224((integer) (a), (integer *) &(b))
void zr1225 AA((integer a));
#define r1225(a) zr1225((integer) (a))
/* One variable can be carried through a series of such calls. After r1226(1, n); r1227(2, n); the
   second routine starts from whatever the first left in n, so swapping the two statements can
   change the outcome. */
void zzr1226 AA((integer a,integer * b));
#define r1226(a, b) zzr1226((integer) (a), (integer *) &(b))
void zzr1227 AA((integer a,integer * b));
#define r1227(a, b) zzr1227((integer) (a), (integer *) &(b))
void zzr1228 AA((integer a,integer * b));
#define r1228(a, b) zzr1228((integer) (a), (integer *) &(b))
void zzr1229 AA((integer a,integer * b));
#define r1229(a, b) zzr1229((integer) (a), (integer *) &(b))
integer zr1230 AA((integer a));
#define r1230(a) zr1230((integer) (a))
integer r1231 AA((void));
void zr1232 AA((integer a));
#define r1232(a) zr1232((integer) (a))
integer zzr1233 AA((integer a,integer * b));
#define r1233(a, b) zzr1233((integer) (a), (integer *) &(b))
void zzr1234 AA((integer a,integer * b));
#define r1234(a, b) zzr1234((integer) (a), (integer *) &(b))
integer zzr1235 AA((integer a,integer * b));
#define r1235(a, b) zzr1235((integer) (a), (integer *) &(b))
void r1236 AA((void));
integer zr1237 AA((integer a));
#define r1237(a) zr1237((integer) (a))
integer zzr1238 AA((integer a,integer * b));
#define r1238(a, b) zzr1238((integer) (a), (integer *) &(b))
void r1239 AA((void));
integer zzr1240 AA((integer a,integer * b));
#define r1240(a, b) zzr1240((integer) (a), (integer *) &(b))
integer zzr1241 AA((integer a,integer * b));
#define r1241(a, b) zzr1241((integer) (a), (integer *) &(b))
void r1242 AA((void));
void r1243 AA((void));
integer r1244 AA((void));
void zr1245 AA((integer a));
#define r1245(a) zr1245((integer) (a))
integer zzr1246 AA((integer a,integer * b));
#define r1246(a, b) zzr1246((integer) (a), (integer *) &(b))
void r1247 AA((void));
void zr1248 AA((integer a));
#define r1248(a) zr1248((integer) (a))
integer zr1249 AA((integer a));
#define r1249(a) zr1249((integer) (a))
void zr1250 AA((integer a));
#define r1250(a) zr1250((integer) (a))
integer r1251 AA((void));
integer zzr1252 AA((integer a,integer * b));
#define r1252(a, b) zzr1252((integer) (a), (integer *) &(b))
void zzr1253 AA((integer a,integer * b));
#define r1253(a, b) zzr1253((integer) (a), (integer *) &(b))
void r1254 AA((void));
integer r1255 AA((void));
integer zzr1256 AA((integer a,integer * b));
#define r1256(a, b) zzr1256((integer) (a), (integer *) &(b))
integer zr1257 AA((integer a));
#define r1257(a) zr1257((integer) (a))
integer r1258 AA((void));
integer zr1259 AA((integer a));
#define r1259(a) zr1259((integer) (a))
integer r1260 AA((void));
void zzr1261 AA((integer a,integer * b));
#define r1261(a, b) zzr1261((integer) (a), (integer *) &(b))
integer zr1262 AA((integer a));
#define r1262(a) zr1262((integer) (a))
void r1263 AA((void));
void zzr1264 AA((integer a,integer * b));
#define r1264(a, b) zzr1264((integer) (a), (integer *) &(b))
integer r1265 AA((void));
integer zzr1266 AA((integer a,integer * b));
#define r1266(a, b) zzr1266((integer) (a), (integer *) &(b))
integer r1267 AA((void));
integer zzr1268 AA((integer a,integer * b));
#define r1268(a, b) zzr1268((integer) (a), (integer *) &(b))
void zzr1269 AA((integer a,integer * b));
#define r1269(a, b) zzr1269((integer) (a), (integer *) &(b))
void zzr1270 AA((integer a,integer * b));
#define r1270(a, b) zzr1270((integer) (a), (integer *) &(b))
integer zzr1271 AA((integer a,integer * b));
#define r1271(a, b) zzr1271((integer) (a), (integer *) &(b))
integer r1272 AA((void));
integer zzr1273 AA((integer a,integer * b));
#define r1273(a, b) zzr1273((integer) (a), (integer *) &(b))
void zzr1274 AA((integer a,integer * b));
#define r1274(a, b) zzr1274((integer) (a), (integer *) &(b))
integer r1275 AA((void));
void zr1276 AA((integer a));
#define r1276(a) zr1276((integer) (a))
void r1277 AA((void));
void r1278 AA((void));
void zr1279 AA((integer a));
#define r1279(a) zr1279((integer) (a))
integer r1280 AA((void));
integer zr1281 AA((integer a));
#define r1281(a) zr1281((integer) (a))
void zzr1282 AA((integer a,integer * b));
#define r1282(a, b) zzr1282((integer) (a), (integer *) &(b))
void r1283 AA((void));
void r1284 AA((void));
integer zzr1285 AA((integer a,integer * b));
#define r1285(a, b) zzr1285((integer) (a), (integer *) &(b))
integer r1286 AA((void));
void zr1287 AA((integer a));
#define r1287(a) zr1287((integer) (a))
void zr1288 AA((integer a));
#define r1288(a) zr1288((integer) (a))
void zzr1289 AA((integer a,integer * b));
#define r1289(a, b) zzr1289((integer) (a), (integer *) &(b))
integer zr1290 AA((integer a));
#define r1290(a) zr1290((integer) (a))
void zzr1291 AA((integer a,integer * b));
#define r1291(a, b) zzr1291((integer) (a), (integer *) &(b))
void zr1292 AA((integer a));
#define r1292(a) zr1292((integer) (a))
void r1293 AA((void));
void r1294 AA((void));
integer zzr1295 AA((integer a,integer * b));
#define r1295(a, b) zzr1295((integer) (a), (integer *) &(b))
void zzr1296 AA((integer a,integer * b));
#define r1296(a, b) zzr1296((integer) (a), (integer *) &(b))
void zr1297 AA((integer a));
#define r1297(a) zr1297((integer) (a))
integer r1298 AA((void));
integer zzr1299 AA((integer a,integer * b));
#define r1299(a, b) zzr1299((integer) (a), (integer *) &(b))
void zzr1300 AA((integer a,integer * b));
#define r1300(a, b) zzr1300((integer) (a), (integer *) &(b))
void r1301 AA((void));
void zr1302 AA((integer a));
#define r1302(a) zr1302((integer) (a))
void r1303 AA((void));
integer zr1304 AA((integer a));
#define r1304(a) zr1304((integer) (a))
integer zzr1305 AA((integer a,integer * b));
#define r1305(a, b) zzr1305((integer) (a), (integer *) &(b))
integer r1306 AA((void));
void zr1307 AA((integer a));
#define r1307(a) zr1307((integer) (a))
void zzr1308 AA((integer a,integer * b));
#define r1308(a, b) zzr1308((integer) (a), (integer *) &(b))
void zr1309 AA((integer a));
#define r1309(a) zr1309((integer) (a))
integer zzr1310 AA((integer a,integer * b));
/* In a loop condition both arguments are evaluated again on each test. while (r1310(k++, n)) with
   k at 0 passes 0, then 1, then 2, and k has also moved on for the test that ends the loop. */
#define r1310(a, b) zzr1310((integer) (a), (integer *) &(b))
integer r1311 AA((void));
void zr1312 AA((integer a));
#define r1312(a) zr1312((integer) (a))
integer r1313 AA((void));
void zr1314 AA((integer a));
#define r1314(a) zr1314((integer) (a))
void zr1315 AA((integer a));
#define r1315(a) zr1315((integer) (a))
void zzr1316 AA((integer a,integer * b));
#define r1316(a, b) zzr1316((integer) (a), (integer *) &(b))
integer r1317 AA((void));
void zr1318 AA((integer a));
#define r1318(a) zr1318((integer) (a))
integer r1319 AA((void));
integer r1320 AA((void));
void r1321 AA((void));
integer zzr1322 AA((integer a,integer * b));
#define r1322(a, b) zzr1322((integer) (a), (integer *) &(b))
integer zzr1323 AA((integer a,integer * b));
#define r1323(a, b) zzr1323((integer) (a), (integer *) &(b))
void zr1324 AA((integer a));
#define r1324(a) zr1324((integer) (a))
integer r1325 AA((void));
integer zr1326 AA((integer a));
#define r1326(a) zr1326((integer) (a))
void zzr1327 AA((integer a,integer * b));
#define r1327(a, b) zzr1327((integer) (a), (integer *) &(b))
void zr1328 AA((integer a));
#define r1328(a) zr1328((integer) (a))
integer zzr1329 AA((integer a,integer * b));
/* Reading these declarations twice in one compilation is accepted by C, because repeated identical
   prototypes and identical macro definitions are allowed. A second copy that differs in type, or
   in the text of a macro, draws a diagnostic, so keep each pair in one place. */
#define r1329(a, b) zzr1329((integer) (a), (integer *) &(b))
