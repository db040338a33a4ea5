// DSelectionClip: the private clipboard block of a graphic window's selection:
// int32 class mask, the selection's project as its version-11 save writes it
// but through a ClipStream, then the selection's own record (its reference
// point; its objects name it from inside the project). The project window's
// block differs only in its last record.
#ifndef KOVREL_VIEWS_DSELECTIONCLIP_H
#define KOVREL_VIEWS_DSELECTIONCLIP_H

#include <memory>

#include "KovObj.h"

class KOV_EXPORT DSelectionClip {
 public:
  enum Result { Pasted, Misfit, NotLoaded };

  DSelectionClip();
  virtual ~DSelectionClip();

  // The project of the selection's objects is the document's; none throws.
  static void Write(NCommon::NFile& file, DSelectorPic& selection, DOwnerPic* document);
  // Whether every class bit of the mask is accepted by the document.
  static bool Fits(unsigned mask, DOwnerPic& document);

  // Reads a block for the document. Pasted: Project and Selection hold the
  // result; otherwise nothing is kept. Damaged blocks throw NError.
  Result Read(NCommon::NFile& file, DOwnerPic& document);
  // Loads the copied project from the stream; false when the load failed and
  // was already reported. The window's side loads through its file function.
  virtual bool LoadProject(DProjectPic& project, DStream& stream);

  // Handed over to the caller.
  DProjectPic* TakeProject() { return project.release(); }
  DSelectorPic* TakeSelection() { return selection.release(); }
  // Read before the selection is taken: the selection first, it names the
  // project's objects.
  DSelectorPic* Selection() { return selection.get(); }

  // The picture that goes beside the block: the selection's rectangle grown
  // by 10 world units each side, trunc(w / scale + 10) by trunc(h / scale + 10)
  // pixels at the window's scale (world units per pixel). A longer side beyond
  // maxPicture is drawn coarser (scale grows) so that it is maxPicture.
  enum { maxPicture = 4096, pictureMargin = 10 };
  struct Picture {
    DRect area;
    double scale;
    int width, height;
  };
  static Picture PictureOf(const DRect& rect, double scale);

  static const char* const misfitText;

 private:
  std::unique_ptr<DSelectorPic> selection;
  std::unique_ptr<DProjectPic> project;
};

#endif
