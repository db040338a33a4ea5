// DDocumentClip: the private clipboard block of the project window: int32
// class bits of one document, its project as the version-11 save writes it but
// through a ClipStream, then the document's own record once more.
#ifndef KOVREL_VIEWS_DDOCUMENTCLIP_H
#define KOVREL_VIEWS_DDOCUMENTCLIP_H

#include "KovObj.h"

class KOV_EXPORT DDocumentClip {
 public:
  enum Result { Pasted, Misfit, NotLoaded };
  // Symbol, part, sheet, board, alias, text document.
  enum : unsigned { documentClasses = 0x2058840u };

  DDocumentClip();
  virtual ~DDocumentClip();

  // The document's project is written before it; none throws.
  static void Write(NCommon::NFile& file, DContainerPic& document);
  // Reads a block. Pasted: Copy() is a copy of the document in no project, or
  // null for the documents the model does not copy (sheets, boards); it may
  // name documents of the copied project, which is kept until this object
  // goes. Misfit: the bits name no document. Damaged blocks throw NError.
  Result Read(NCommon::NFile& file);
  DContainerPic* Copy() { return copy; }
  // Loads the copied project; false when the load failed and was already
  // reported. The window's side loads through its file function.
  virtual bool LoadProject(DProjectPic& project, DStream& stream);

  // Puts the copy into the target, pinned (the documents it names join the
  // target as its insertion links them); a name the target holds gives way to
  // the target's next default name. Answers whether it was renamed; false
  // and nothing done without a copy.
  bool PasteInto(DProjectPic& target);

 private:
  void Clear();

  DContainerPic* copy;
  DProjectPic* project;
};

#endif
