#include "launcher/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kx {

namespace {

// The id in ".NAME.PID.part", or 0 when the name is not of that form.
pid_t temporaryOwner(const std::string& entry, const std::string& name) {
  const std::string head = "." + name + ".", tail = ".part";
  if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
      entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
    return 0;
  const std::string digits = entry.substr(head.size(), entry.size() - head.size() - tail.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// Temporary files of this name whose process is gone, when they are this user's own plain files.
void removeStaleTemporaries(const std::filesystem::path& final) {
  const std::filesystem::path folder = final.has_parent_path() ? final.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& entry = it->path();
    const pid_t owner = temporaryOwner(entry.filename().string(), final.filename().string());
    // This process has made none yet, so one with its id is an older process's.
    const bool gone = owner > 0 && (owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH));
    struct stat info {};
    if (gone && ::lstat(entry.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid())
      ::unlink(entry.c_str());
  }
}

}  // namespace

OutputFile::OutputFile(std::string path) : m_path(std::move(path)) {
  // Hidden, in the same folder (a rename never crosses file systems), and unique to this process.
  std::filesystem::path final = m_path;
  std::filesystem::path temporary =
      final.parent_path() / ("." + final.filename().string() + "." + std::to_string(::getpid()) + ".part");
  m_temporary = temporary.string();
}

OutputFile::~OutputFile() {
  if (m_created) ::unlink(m_temporary.c_str());
}

std::string OutputFile::create() {
  removeStaleTemporaries(m_path);
  const int fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return "cannot write " + m_path + ": " + std::strerror(errno);
  ::close(fd);
  m_created = true;
  return {};
}

std::string OutputFile::commit() {
  if (!m_created) return "cannot write " + m_path;
  if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
    return "cannot write " + m_path + ": " + std::strerror(errno);
  m_created = false;
  return {};
}

}  // namespace kx
