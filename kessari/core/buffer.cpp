// The line and scratch buffers, allocated at start from `bufsize` and grown
// together when a line or a text outgrows them.
#include "kessari/core/buffer.h"

#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/settings.h"
#include "quarrow/quarrow.h"

namespace kessari {

int32_t bufsize = default_bufsize;
uint8_t* buffer = nullptr;
int32_t last = 0;
int32_t bufptr1 = 0;
int32_t bufptr2 = 0;
uint8_t* exbuf = nullptr;
uint8_t* svbuffer = nullptr;
uint8_t* outbuf = nullptr;

static uint8_t* allocate(uint8_t* old, int32_t size) {
  return static_cast<uint8_t*>(quarrow::xrealloc(old, static_cast<size_t>(size) + bufferslack));
}

// A string entry variable is pushed through exbuf whole, so exbuf also holds
// the longest one when that setting is raised beyond the line length.
void allocatebuffers() {
  buffer = allocate(buffer, bufsize);
  exbuf = allocate(exbuf, bufsize > entstrsize ? bufsize : entstrsize);
  svbuffer = allocate(svbuffer, bufsize);
  outbuf = allocate(outbuf, bufsize);
}

bool growbuffers() {
  int32_t newsize = 0;
  if (!growncapacity(bufsize, &newsize)) return false;
  logreallocated("buffer", 1, newsize, bufsize);
  bufsize = newsize;
  allocatebuffers();
  return true;
}

void bufferroom(int32_t n, const char* limitname) {
  while (n > bufsize)
    if (!growbuffers()) overflowstop(limitname, bufsize);
}

}  // namespace kessari
