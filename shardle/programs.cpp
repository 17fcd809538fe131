// The programs the splitter accepts, with the macro lines that open their
// header and the coercion header whose include line ends the global part.
#include <cstring>

#include "shardle/shardle.h"

namespace shardle {

// Compared in this order. ORDER PROGRAMS: keep accepted_names in step.
static const program programs[] = {
    {"qof", "#define INIQOF\n#define QOF\n", "qofcoerce.h"},
    {"zel", "#define INIZEL\n#define Zel\n", "zelcoerce.h"},
    {"vorna", "#define INIZEL\n#define Zel\n#define Vorna\n", "vornacoerce.h"},
    {"tessel", "#define INIZEL\n#define Zel\n#define Tessel\n", "tesselcoerce.h"},
    {"brimbo", "#define INIZEL\n#define Zel\n#define Brimbo\n", "brimbocoerce.h"},
    {"pym", "#define INIPYM\n#define PYM\n", "pymcoerce.h"},
};

// ORDER PROGRAMS
const char* const accepted_names = "qof, zel, vorna, tessel, brimbo or pym";

const program* find_program(const char* name) {
  for (const program& p : programs)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

}  // namespace shardle
