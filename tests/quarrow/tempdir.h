// A scratch folder for one test, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct TempDir {
  std::filesystem::path path;
  std::filesystem::path old_cwd;
  TempDir() {
    char tmpl[] = "/tmp/kit-test-XXXXXX";
    path = mkdtemp(tmpl);
    old_cwd = std::filesystem::current_path();
    std::filesystem::current_path(path);
  }
  ~TempDir() {
    std::filesystem::current_path(old_cwd);
    std::filesystem::remove_all(path);
  }
  void write(const std::string& rel, const std::string& text = "x\n") const {
    auto p = path / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
};
