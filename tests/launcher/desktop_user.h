// A user without privileges, for the desktop programs that refuse to run as root (the X
// screen-saver daemon's display modes, sway). When the tests run as root they start these as
// `nobody` through setpriv, with a home of that user's own; otherwise as the test's own user. The
// program under test is copied where that user can read it, since the build tree may lie under a
// folder it cannot enter.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace kx::test {

class DesktopUser {
 public:
  DesktopUser();
  ~DesktopUser();
  DesktopUser(const DesktopUser&) = delete;
  DesktopUser& operator=(const DesktopUser&) = delete;

  bool ready() const { return m_whyNot.empty(); }
  // Why the user cannot be had, for GTEST_SKIP.
  const std::string& whyNot() const { return m_whyNot; }
  // The user's home, its own; also $HOME of what it runs.
  std::filesystem::path home() const { return m_root / "home"; }
  // A folder of the user's own that no one else may open, for $XDG_RUNTIME_DIR.
  std::filesystem::path runtimeDir() const { return m_root / "home" / "run"; }
  // The copy of kalyx, first on the PATH of what the user runs.
  std::filesystem::path kalyx() const { return m_root / "bin" / "kalyx"; }

  // Writes a file under the home, the user's own.
  void writeFile(const std::string& relativePath, const std::string& text) const;
  // Runs argv as the user with a clean environment: HOME, PATH (the copy of kalyx first), the
  // runtime folder, and `env` ("NAME=value").
  std::unique_ptr<ChildProcess> start(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& env = {}) const;
  // The same, waited for: its exit code (-2 when it did not end within timeoutMs).
  int run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
          int timeoutMs = 30000) const;
  // The processes running the copy of kalyx now.
  std::vector<pid_t> kalyxProcesses() const;

 private:
  void own(const std::filesystem::path& path) const;

  std::filesystem::path m_root;
  std::string m_whyNot;
  bool m_switch = false;  // running as root: the programs switch to `nobody`
  uid_t m_uid = 0;
  gid_t m_gid = 0;
};

}  // namespace kx::test
