// The line and scratch buffers, allocated at the start of a run from `bufsize`
// and grown together when a line or a text outgrows them.
#include "kessari/core/buffer.h"

#include <cstdlib>

#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/settings.h"
#include "quarrow/quarrow.h"

namespace kessari {

uint8_t* allocatebuffer(uint8_t* old, int32_t size) {
  return static_cast<uint8_t*>(quarrow::xrealloc(old, static_cast<size_t>(size) + bufferslack));
}

// A string entry variable is pushed through exbuf whole, so exbuf also holds
// the longest one when that setting is raised beyond the line length.
void allocatebuffers() {
  bufferstate& b = buf();
  b.buffer = allocatebuffer(b.buffer, b.bufsize);
  b.exbuf = allocatebuffer(b.exbuf, b.bufsize > db().entstrsize ? b.bufsize : db().entstrsize);
  b.svbuffer = allocatebuffer(b.svbuffer, b.bufsize);
}

bool growbuffers() {
  int32_t newsize = 0;
  if (!growncapacity(buf().bufsize, &newsize)) return false;
  logreallocated("buffer", 1, newsize, buf().bufsize);
  buf().bufsize = newsize;
  allocatebuffers();
  return true;
}

void bufferroom(int32_t n, const char* limitname) {
  while (n > buf().bufsize)
    if (!growbuffers()) overflowstop(limitname, buf().bufsize);
}

bufferstate::~bufferstate() {
  std::free(buffer);
  std::free(exbuf);
  std::free(svbuffer);
}

}  // namespace kessari
