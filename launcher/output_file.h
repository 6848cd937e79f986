// A recording is written under a temporary name beside its final one and renamed into place only
// once it is complete, so a full disk or a failed write never leaves a partial GIF or an empty
// PNG under the name the user asked for. The temporary name, ".NAME.PID.part", carries the
// process's id: one left behind by a process that was killed outright is removed by the next
// recording of the same name.
#pragma once

#include <string>

namespace kx {

class OutputFile {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile();  // the temporary file goes unless it was committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Removes what killed recordings of this name left behind, then creates the temporary file, with
  // the permissions the umask gives; empty or the reason.
  std::string create();
  const std::string& temporaryPath() const { return m_temporary; }
  // Renames the finished file to its final name; empty or the reason.
  std::string commit();

 private:
  std::string m_path;
  std::string m_temporary;
  bool m_created = false;
};

}  // namespace kx
