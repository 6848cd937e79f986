/*
 * Sets up a private folder tree (a readable copy of kalyx under bin, and a home holding an
 * owner-only runtime folder), runs commands in it as the chosen user, and removes it on
 * destruction. The constructor decides whether commands switch to `nobody` and records any reason
 * it cannot go on in m_whyNot; every later call assumes ready() is true.
 */
#include "launcher/desktop_user.h"

#include <pwd.h>
#include <unistd.h>

#include <fstream>

namespace kx::test {

DesktopUser::DesktopUser() {
  m_uid = ::geteuid();
  m_gid = ::getegid();
  // Only root switches; any other user runs the programs as itself, so no chown is needed.
  if (m_uid == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
      m_whyNot = "running as root, and there is no user 'nobody' to run the desktop programs as";
      return;
    }
    if (!onPath("setpriv")) {
      m_whyNot = "running as root, and setpriv (util-linux) is not installed to run them as 'nobody'";
      return;
    }
    m_switch = true;
    m_uid = nobody->pw_uid;
    m_gid = nobody->pw_gid;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "desktop-user-XXXXXX").string();
  // mkdtemp fills the XXXXXX in place through pattern's buffer, so pattern then names the created
  // folder.
  if (!::mkdtemp(pattern.data())) {
    m_whyNot = "no temporary folder for the user's home";
    return;
  }
  m_root = pattern;
  namespace fs = std::filesystem;
  // mkdtemp makes the folder owner-only; `nobody` needs read and enter rights on the root and bin
  // to reach the copy.
  const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(m_root, readable);
  fs::create_directories(m_root / "bin");
  fs::permissions(m_root / "bin", readable);
  std::error_code error;
  fs::copy_file(kalyxPath(), kalyx(), error);
  if (error) {
    m_whyNot = "cannot copy the program for the user: " + error.message();
    return;
  }
  fs::permissions(kalyx(), readable);
  // This also creates home(), the parent of runtimeDir(), so both can be handed over just below.
  fs::create_directories(runtimeDir());
  fs::permissions(runtimeDir(), fs::perms::owner_all);
  own(home());
  own(runtimeDir());
}

DesktopUser::~DesktopUser() {
  // Empty when the temporary folder could not be made; nothing to remove then.
  if (m_root.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(m_root, ignored);
}

void DesktopUser::own(const std::filesystem::path& path) const {
  // chown needs root, so it is tried only when switching.
  if (m_switch && ::chown(path.c_str(), m_uid, m_gid) != 0) {
    // Left to the test: the program then fails to write there, and says so.
  }
}

void DesktopUser::writeFile(const std::string& relativePath, const std::string& text) const {
  const std::filesystem::path path = home() / relativePath;
  // Creates each folder between home and the file; a file directly under home skips the loop.
  for (std::filesystem::path folder = path.parent_path(); folder != home(); folder = folder.parent_path()) {
    std::filesystem::create_directories(folder);
  }
  std::ofstream(path, std::ios::binary) << text;
  // Hands over the file and every folder above it up to, but not including, home.
  for (std::filesystem::path p = path; p != home(); p = p.parent_path()) own(p);
}

std::unique_ptr<ChildProcess> DesktopUser::start(const std::vector<std::string>& argv,
                                                 const std::vector<std::string>& env) const {
  std::vector<std::string> command;
  if (m_switch) {
    command = {"setpriv", "--reuid=" + std::to_string(m_uid), "--regid=" + std::to_string(m_gid),
               "--clear-groups"};
  }
  // env -i clears the inherited environment; the caller's `env` entries come after it so env reads
  // them as assignments, and argv last as the command.
  command.insert(command.end(), {"env", "-i", "HOME=" + home().string(),
                                 "PATH=" + (m_root / "bin").string() + ":/usr/bin:/bin",
                                 "XDG_RUNTIME_DIR=" + runtimeDir().string(),
                                 // Libraries the display stack loads leave leaks LeakSanitizer
                                 // cannot name; the program's own leaks are checked elsewhere.
                                 "ASAN_OPTIONS=detect_leaks=0"});
  command.insert(command.end(), env.begin(), env.end());
  command.insert(command.end(), argv.begin(), argv.end());
  return std::make_unique<ChildProcess>(command);
}

int DesktopUser::run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     int timeoutMs) const {
  return start(argv, env)->wait(timeoutMs);
}

std::vector<pid_t> DesktopUser::kalyxProcesses() const {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only numeric entries are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    // Unreadable links, from processes of other users or ones that just ended, set error and are
    // skipped.
    const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
    if (!error && exe == kalyx()) found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

}  // namespace kx::test
