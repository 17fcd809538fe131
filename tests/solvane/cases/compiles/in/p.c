/* Pascal-style read, write and writeln calls on characters, strings, numbers and array elements,
   with and without a file argument. */
void
#ifdef HAVE_PROTOTYPES
p ( void ) 
#else
p ( ) 
#endif
{
  write ( f , 'a' ) ;
  writeln ( f , "abc" , n ) ;
  write ( "done" ) ;
  writeln ( f ) ;
  writeln ( f , 'a' ) ;
  write ( stdout , xchr [buffer [k ] ] ) ;
  write ( f , versionstring , k + 1 ) ;
  if ( n > 0 ) 
  write ( f , n , ' ' , buffer [k ] ) ;
  else write ( f , ',' ) ;
  read ( input , n ) ;
}
