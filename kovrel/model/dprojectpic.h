// DProjectPic: one open project, the root of its object tree; it owns its
// documents in six lists, its remark and its undo journal.
#ifndef KOVREL_DPROJECTPIC_H
#define KOVREL_DPROJECTPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgeometry.h"
#include "downerpic.h"
#include "dvector.h"

class DSymbolPic;
class DPrtPic;
class DAliasPic;
class DSheetPic;
class DPlatePic;
class DTextDocPic;
class DContainerPic;
class DPrtImpPic;

// One placed part in the renumbering of a board (also the order of the
// sections of one part): where its lowest section stands, on which sheet, and
// the designator prefix.
struct KOV_EXPORT DRenumInfo {
  DPoint position;
  int32_t sheet;
  char prefix[3];
  int32_t number;
  DPrtImpPic* part;

  DRenumInfo() : sheet(0), prefix{}, number(0), part(nullptr) {}
  // Prefix (bytes), then sheet ascending, then left-high position.
  static bool Less(const DRenumInfo& a, const DRenumInfo& b);
  // Sorts the entries and numbers them from 1 within each prefix.
  static void Number(NCommon::NVector<DRenumInfo>& entries);
};

class KOV_EXPORT DProjectPic : public DOwnerPic {
 public:
  // With journal, the undo size of the environment block; else a journal of size 0.
  DProjectPic(const char* creator, bool journal);
  ~DProjectPic() override;
  DProjectPic(const DProjectPic&) = delete;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // An undone removal puts the object back where it stood.
  void Restore(DUndo* undo) override;
  // Symbols, parts, aliases, sheets, boards, text documents.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  bool ForEachTop(DBaseIterator<DContainerPic>& iterator);

  // Remark, then the six lists.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;

  // The first document of that name (cut to 31 characters); null when none.
  DContainerPic* FindObject(const char* name);
  // Whether the object lies below this project.
  bool IsObjectPresent(DBasePic* object);
  DUndo* GetUndo() const { return undo; }

  // Version 11 only; clears the modified flag.
  void Save(int version, DStream& stream);
  // Versions 10 and 11: merges the file's tables into the global ones and
  // renumbers the objects. A failure takes back everything the load added
  // (documents, table entries, creator, remark, counter) and passes the error on.
  void Load(DStream& stream);
  // The document of this project to use for one of another project: the one
  // of that name and type, else a copy inserted (renamed when the name is taken).
  DContainerPic* CheckPresent(DContainerPic* object);
  const char* GetDefObjectName();
  void CreateDefaultNetName(NCommon::NConstString<8>& name);
  void GetUnusedNetName(NCommon::NConstString<8>& name);
  bool IsNetNameUsed(NCommon::NConstString<8>& name);
  void GlobalRenameNet(const char* oldName, const char* newName);
  void Sort();
  // Designators from 1 per prefix, sheet by sheet; journals each change into
  // the open action and marks the project modified when anything changed.
  bool Renumeration();

  // The text of the last GetDefObjectName (one buffer for all projects).
  enum { defNameSize = 64 };

  // Every existing project; entries are not owned.
  static NCommon::NPointerVector<DProjectPic>& OpenProjects();

  NCommon::NString creator;
  DVector<DSymbolPic> symbols;
  DVector<DPrtPic> parts;
  DVector<DAliasPic> aliases;
  DVector<DSheetPic> sheets;
  DVector<DPlatePic> boards;
  DVector<DTextDocPic> textDocs;
  NCommon::NString remark;
  int32_t counter;
  uint8_t modified;
  DUndo* undo;
  int32_t netNameCounter;
  int32_t objectNameCounter;

 private:
  void Load10(DStream& stream);
  void Load11(DStream& stream);
};

#endif
