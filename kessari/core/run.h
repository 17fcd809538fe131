// One run of the processor: the run object owns the state of every subsystem
// and the streams it opened, so a run starts from nothing and leaves nothing
// behind. The subsystems reach the state of the run in progress through the
// accessors below.
#pragma once

#include <cstdint>

#include "kessari/aux/auxstate.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/poolstate.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/interpstate.h"
#include "kessari/interp/names.h"
#include "kessari/interp/output.h"
#include "kessari/japanese/kessariextra.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Everything a run holds, one struct per subsystem.
struct runstate {
  kanjistate kanji;
  reportstate msg;
  driverstate driver;
  bufferstate buf;
  poolstate pool;
  auxstate aux;
  stylestate style;
  dbstate db;
  interpstate interp;
  namestate names;
  outputstate out;
};

// The state of the run in progress is made in one place of static storage,
// so that every subsystem reaches its fields at fixed addresses, as fast as
// global variables; one run is in progress at a time.
struct runslot {
  runslot() {}
  ~runslot() {}
  union {
    runstate state;
  };
  bool inuse = false;
};
extern runslot currentrun;

// A run: making it makes a fresh state in the slot (the capacities in force
// read, every table allocated, the names every run starts with entered);
// ending it ends that state, which frees the tables and closes every stream
// the run left open.
class run {
 public:
  run();
  ~run();
  run(const run&) = delete;
  run& operator=(const run&) = delete;
};

inline kanjistate& kanji() { return currentrun.state.kanji; }
inline reportstate& msg() { return currentrun.state.msg; }
inline driverstate& driver() { return currentrun.state.driver; }
inline bufferstate& buf() { return currentrun.state.buf; }
inline poolstate& pool() { return currentrun.state.pool; }
inline auxstate& aux() { return currentrun.state.aux; }
inline stylestate& style() { return currentrun.state.style; }
inline dbstate& db() { return currentrun.state.db; }
inline interpstate& interp() { return currentrun.state.interp; }
inline namestate& names() { return currentrun.state.names; }
inline outputstate& out() { return currentrun.state.out; }
inline kstream* kessari_stdout() { return &currentrun.state.kanji.standard_output; }
inline kstream* kessari_stderr() { return &currentrun.state.kanji.standard_error; }

// A whole run from the command line in `argc` and `argv`: the passes over the
// auxiliary and style files and the closing step. Returns the exit status.
int runprocessor();

}  // namespace kessari
