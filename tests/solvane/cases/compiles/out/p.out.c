/* Performs the output through stdio: lone characters by putc, mixed lists by one fprintf, with
   integers cast to long to match %ld. */
void
#ifdef HAVE_PROTOTYPES
p ( void ) 
#else
p ( ) 
#endif
{
  putc ( 'a' ,  f );
  fprintf( f , "%s%ld\n",  "abc" , (long)n ) ;
  Fputs(stdout, "done" ) ;
  putc ('\n',  f );
  fprintf( f , "%c\n",  'a' ) ;
  putc ( Xchr (buffer [k ] ) ,  stdout );
  fprintf( f , "%s%ld",  versionstring , (long)k + 1 ) ;
  if ( n > 0 ) 
  fprintf( f , "%ld%c%ld",  (long)n , ' ' , (long)buffer [k ] ) ;
  else
  putc ( ',' ,  f );
  n = getint();
}
