// Finding input files by kind along colon-separated search paths.
// Kind 6 (databases) searches ZELBIB, kind 7 (styles) ZELINPUTS; an empty
// element is the current folder, and an element ending in "//" adds every
// folder below it, in sorted order, depth first. A kind with an installed
// folder (the styles) searches it after the current folder when its variable
// is unset or empty, and where the path ends in an empty element.
#include "quarrow/quarrow.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarrow {

namespace {

struct kindinfo {
  int kind;
  const char* variable;
  const char* extension;
  const char* installed;  // the folder the build installs files of this kind to, or null
};
// KIT_INSTALLED_STYLES comes from the build: the styles' folder under the install prefix.
constexpr kindinfo kinds[] = {
    {kind_bib, "ZELBIB", ".bib", nullptr},
    {kind_bst, "ZELINPUTS", ".bst", KIT_INSTALLED_STYLES},
};

const kindinfo* find_kind(int kind) {
  for (const auto& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

bool is_directory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Folders already listed, by device and inode: a link back up the tree
// would otherwise make the walk repeat itself without end.
using folder_ids = std::set<std::pair<dev_t, ino_t>>;

bool first_visit(const std::string& dir, folder_ids& seen) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0) return false;
  return seen.insert({st.st_dev, st.st_ino}).second;
}

void add_subtree(const std::string& dir, std::vector<std::string>& out, folder_ids& seen) {
  if (!first_visit(dir, seen)) return;
  out.push_back(dir);
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  std::vector<std::string> children;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    // Built by appends: g++ 12 at -O3 falsely reports -Wrestrict for "/" + name.
    std::string child = dir;
    if (child.back() != '/') child += '/';
    child += e->d_name;
    if (is_directory(child)) children.push_back(child);
  }
  closedir(d);
  std::sort(children.begin(), children.end());
  for (const auto& c : children) add_subtree(c, out, seen);
}

// The current folder, then the installed one when there is one.
void add_default(const char* installed, std::vector<std::string>& out) {
  out.push_back(".");
  if (installed) out.push_back(installed);
}

std::vector<std::string> expand(const char* searchpath, const char* installed) {
  std::vector<std::string> out;
  std::string s = searchpath ? searchpath : "";
  if (s.empty()) {
    add_default(installed, out);
    return out;
  }
  size_t start = 0;
  while (true) {
    size_t colon = s.find(':', start);
    std::string elem = s.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (elem.empty() && colon == std::string::npos) {
      add_default(installed, out);
    } else if (elem.empty()) {
      out.push_back(".");
    } else if (elem.size() >= 2 && elem.compare(elem.size() - 2, 2, "//") == 0) {
      std::string root = elem.substr(0, elem.find_last_not_of('/') + 1);
      if (root.empty()) root.push_back('/');  // not `= "/"`: the same false report
      folder_ids seen;
      if (is_directory(root)) add_subtree(root, out, seen);
    } else {
      out.push_back(elem);
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return out;
}

std::string with_extension(const char* name, const char* ext) {
  std::string n = name;
  if (ext) {
    size_t le = std::strlen(ext);
    if (n.size() < le || n.compare(n.size() - le, le, ext) != 0) n += ext;
  }
  return n;
}

std::string join(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

dirlist expand_path(const char* searchpath, const char* installed) {
  std::vector<std::string> dirs = expand(searchpath, installed);
  dirlist list{static_cast<char**>(xmalloc(sizeof(char*) * (dirs.size() + 1))), dirs.size()};
  for (size_t i = 0; i < dirs.size(); ++i) list.dirs[i] = xstrdup(dirs[i].c_str());
  list.dirs[dirs.size()] = nullptr;
  return list;
}

void free_dirlist(dirlist list) {
  for (size_t i = 0; i < list.count; ++i) std::free(list.dirs[i]);
  std::free(list.dirs);
}

const char* installed_folder(int kind) {
  const kindinfo* info = find_kind(kind);
  return info ? info->installed : nullptr;
}

namespace {

// True for a regular file; otherwise *PASSED (when still 0) takes the reason
// an existing PATH is no such file, so that a miss can say what it met.
bool regular_or_reason(const std::string& path, int* passed) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode)) return true;
    if (S_ISDIR(st.st_mode) && *passed == 0) *passed = EISDIR;
  } else if (errno != ENOENT && errno != ENOTDIR && *passed == 0) {
    *passed = errno;
  }
  return false;
}

char* not_found(int passed) {
  errno = passed != 0 ? passed : ENOENT;
  return nullptr;
}

}  // namespace

char* find_file(const char* name, int kind, bool must_exist) {
  const kindinfo* info = find_kind(kind);
  std::string full = with_extension(name, info ? info->extension : nullptr);
  int passed = 0;
  if (full.find('/') != std::string::npos) {
    if (must_exist && !regular_or_reason(full, &passed)) return not_found(passed);
    return xstrdup(full.c_str());
  }
  std::vector<std::string> dirs = expand(info ? getvar(info->variable) : nullptr, installed_folder(kind));
  for (const auto& dir : dirs) {
    std::string candidate = join(dir, full);
    if (regular_or_reason(candidate, &passed)) return xstrdup(candidate.c_str());
  }
  if (!must_exist && !dirs.empty()) return xstrdup(join(dirs.front(), full).c_str());
  return not_found(passed);
}

}  // namespace quarrow
