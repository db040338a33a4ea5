// Records of the drawn primitives on arbitrary bytes, in both versions: reading
// fails cleanly or gives an object that draws, hits, snaps, moves and writes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "KovObj.h"
#include "recordingcontext.h"

namespace {

DGraphObjectPic* Blank(int which) {
  // The caller passes 0 to 15, so 10 to 15 wrap round to the first six kinds: 13 gives a circle,
  // as 3 does. The caller owns the new object.
  switch (which % 10) {
    case 0: return new DLinePic(nullptr);
    case 1: return new DRectPic(nullptr);
    case 2: return new DFillRectPic(nullptr);
    case 3: return new DCirclePic(nullptr);
    case 4: return new DArcPic(nullptr);
    case 5: return new DTextPic(nullptr);
    case 6: return new DIdentPic(nullptr);
    case 7: return new DRegionPic(nullptr);
    case 8: return new DLineSizePic(nullptr);
    default: return new DCircleSizePic(nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 16) return 0;
  // Reset on each run, so that a result does not depend on layers left by an earlier input.
  DLayerManager::man.SetDefaults();
  NCommon::NMemoryFile f(16, 16);
  if (size > 1) f.Write(data + 1, static_cast<int>(size - 1));
  f.Seek(0, 0);
  std::unique_ptr<DGraphObjectPic> object(Blank(data[0] & 0x0f));
  try {
    DStream s(f);
    // The top bit of the first byte picks the record version and the low four bits the kind: 0x83
    // reads a circle as version 10.
    s.version = data[0] & 0x80 ? 10 : 11;
    object->Read(s);
  } catch (const NCommon::NError&) {
    return 0;
  }
  kovtest::RecordingContext context;
  object->Draw(context);
  DRect r = object->GetOverRect();
  DPoint c = r.Center();
  object->BehindCursor(c);
  DSnapInfo snap;
  snap.cursor = c;
  // All bits set, so the mask rules out no kind of snap.
  snap.mask = -1;
  object->SnapPoint(snap);
  {
    // The set lives only in this block, while the object stays with its unique_ptr for the write
    // below.
    DSelectorPic set;
    object->SelectByPoint(r.LeftBottom(), set);
    object->SelectByRect(r, set);
    object->Select(set);
    object->Move(DPoint(7, -3));
    // Both c and r were taken before the Move, so the turn and the mirror line use the old
    // position.
    object->Rotate(c, DAngle(45000));
    object->Mirror(c, r.RightTop());
    try {
      // A refused copy is accepted, and the steps after it still run.
      std::unique_ptr<DBasePic> copy(object->Copy());
    } catch (const NCommon::NError&) {
    }
    set.RemoveAll();
  }
  NCommon::NMemoryFile out(16, 16);
  DStream w(out);
  object->Write(w);
  return 0;
}
