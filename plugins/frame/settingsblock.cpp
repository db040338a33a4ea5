/*
 * Checks the version, then the bytes left, so that Read runs only for a whole block of the
 * caller's own version.
 */
#include "settingsblock.h"

#include "NStream.h"

BlockRead ReadSettingsBlock(NCommon::NFile& file, int version, int own, void* block, int size) {
  if (version != own) return BlockRead::skipped;
  if (size <= 0 || file.Length() - file.Pos() < size) return BlockRead::absent;
  file.Read(block, size);
  return BlockRead::taken;
}
