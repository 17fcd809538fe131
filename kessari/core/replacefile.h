// Output files that replace the old file only when they are complete: the
// bytes go to a temporary file in the same folder, which takes the real name
// at the end in one step (an exchange of the two names where the system has
// one, the old file then removed; else a rename over it). A run stopped by a
// signal, or a file that lost a byte, removes the temporary file and leaves
// the old one as it was.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace kessari {

struct replacing_file {
  FILE* file = nullptr;
  std::string target;     // the path the finished file is renamed to
  std::string temporary;  // the file written; empty when written in place
  int slot = -1;          // its place among the files a signal removes
  std::unique_ptr<char[]> buffer;  // the stream's buffer, kept until it is closed
};

// Opens NAME for writing with MODE ("w" or "wb"). A regular file, or a name
// not yet taken, is written under a temporary name beside it; a symbolic link
// to a regular file, beside the file it leads to, which the link keeps. Any
// other file (a device such as /dev/full or /dev/null, a pipe, a link to one
// or a dangling link) is written in place, and so is a file in a folder that
// takes no new file. False, with errno set, when nothing could be opened.
bool open_replacing(replacing_file& out, const char* name, const char* mode);

// Flushes and closes the file; a temporary file stays where it is until it
// is settled. Returns 0 or the C library's error number.
int close_replacing(replacing_file& out);

// With KEEP the closed temporary file takes the target's name; otherwise it
// is removed. Nothing to do for a file written in place. Returns 0 or the
// C library's error number of a failing rename (the file is then removed).
int settle_replacing(replacing_file& out, bool keep);

// From the first call on, SIGHUP, SIGINT, SIGPIPE and SIGTERM (those not
// ignored when the process started) remove every temporary file not yet
// renamed and then end the process as the signal would have; so does any
// exit before the files were closed.
void remove_temporaries_on_signals();

}  // namespace kessari
