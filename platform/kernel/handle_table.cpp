/*
 * Gives each kernel object a handle value and owns it until removed. add stores the object under a
 * fresh value and writes that value into the object; find looks it up, with or without a kind
 * check; remove hands ownership back to the caller. The counts skip stock objects. handleKindName
 * and isGdiKind classify kinds for messages and for the GDI count.
 */
#include "kernel/handle_table.h"

#include <array>

namespace kx {

const char* handleKindName(HandleKind kind) {
  static constexpr std::array<const char*, static_cast<size_t>(HandleKind::Count)> kNames = {
      "window", "DC",   "pen",    "brush", "font", "bitmap",   "palette",
      "region", "icon", "cursor", "mutex", "file", "resource",
  };
  auto index = static_cast<size_t>(kind);
  // A kind at or past Count gets "?" rather than a read past the end of the array.
  return index < kNames.size() ? kNames[index] : "?";
}

bool isGdiKind(HandleKind kind) {
  switch (kind) {
    case HandleKind::DeviceContext:
    case HandleKind::Pen:
    case HandleKind::Brush:
    case HandleKind::Font:
    case HandleKind::Bitmap:
    case HandleKind::Palette:
    case HandleKind::Region:
      return true;
    default:
      return false;
  }
}

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

void* HandleTable::add(std::unique_ptr<HandleObject> object) {
  // A null object gets no handle and leaves m_next unchanged.
  if (!object) return nullptr;
  // Steps of 4 keep the low bits clear, as real handles have them.
  uintptr_t value = m_next;
  m_next += 4;
  auto* handle = reinterpret_cast<void*>(value);
  object->m_handle = handle;
  m_objects.emplace(value, std::move(object));
  return handle;
}

HandleObject* HandleTable::find(const void* handle) const {
  auto it = m_objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == m_objects.end() ? nullptr : it->second.get();
}

HandleObject* HandleTable::find(const void* handle, HandleKind kind) const {
  HandleObject* object = find(handle);
  // A handle of another kind yields nullptr, just as an unknown handle does.
  return object && object->kind() == kind ? object : nullptr;
}

std::unique_ptr<HandleObject> HandleTable::remove(const void* handle) {
  auto it = m_objects.find(reinterpret_cast<uintptr_t>(handle));
  if (it == m_objects.end()) return nullptr;
  // The pointer is moved out before the erase, so erasing does not destroy the object; the caller
  // now owns it.
  std::unique_ptr<HandleObject> object = std::move(it->second);
  m_objects.erase(it);
  return object;
}

size_t HandleTable::liveCount(HandleKind kind) const {
  size_t count = 0;
  for (const auto& [value, object] : m_objects) {
    if (object->kind() == kind && !object->isStock()) ++count;
  }
  return count;
}

size_t HandleTable::liveGdiCount() const {
  size_t count = 0;
  for (const auto& [value, object] : m_objects) {
    if (isGdiKind(object->kind()) && !object->isStock()) ++count;
  }
  return count;
}

}  // namespace kx
