// DTextDocPic: a text document; its body is kept whole in a memory file, which
// the model only stores, copies and lists.
#ifndef KOVREL_DTEXTDOCPIC_H
#define KOVREL_DTEXTDOCPIC_H

#include <new>

#include "NStream.h"
#include "dcontainerpic.h"

class KOV_EXPORT DTextDocPic : public DContainerPic {
 public:
  enum { contentStep = 50000, errNoMemory = 40 };

  explicit DTextDocPic(DOwnerPic* owner = nullptr);
  // A free document with that name (cut to 31 characters) and parameter text.
  DTextDocPic(const char* name, const char* params);
  ~DTextDocPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  // Container body, then int32 length and the content bytes.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // No children.
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  NCommon::NMemoryFile content;

 protected:
  // The whole content, byte for byte, into the copy; both end at position 0.
  void CopyContentTo(DTextDocPic& copy);
  // A free document of class D with this name, parameters and content.
  template <class D>
  DBasePic* CopyAs() {
    D* copy = nullptr;
    try {
      copy = new D(name, param.Text());
    } catch (const std::bad_alloc&) {
      throw NCommon::NError(errNoMemory, "dtextdocpic");
    }
    try {
      CopyContentTo(*copy);
    } catch (...) {
      DBasePic::Dispose(copy);
      throw;
    }
    return copy;
  }
};

#endif
