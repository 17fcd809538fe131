// The line and scratch buffers, allocated at the start of a run from `bufsize`.
#include "kessari/core/buffer.h"

#include <cstdlib>

#include "kessari/core/run.h"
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

bufferstate::~bufferstate() {
  std::free(buffer);
  std::free(exbuf);
  std::free(svbuffer);
}

}  // namespace kessari
