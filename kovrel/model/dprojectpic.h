// DProjectPic: one open project, the root of its object tree; it owns its
// documents in six lists, its remark and its undo journal.
#ifndef KOVREL_DPROJECTPIC_H
#define KOVREL_DPROJECTPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "downerpic.h"
#include "dvector.h"

class DSymbolPic;
class DPrtPic;
class DAliasPic;
class DSheetPic;
class DPlatePic;
class DTextDocPic;
class DContainerPic;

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
  // Symbols, parts, aliases, sheets, boards, text documents.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  bool ForEachTop(DBaseIterator<DContainerPic>& iterator);

  // The first document of that name (cut to 31 characters); null when none.
  DContainerPic* FindObject(const char* name);
  // Whether the object lies below this project.
  bool IsObjectPresent(DBasePic* object);
  DUndo* GetUndo() const { return undo; }

  void Save(int version, DStream& stream);
  void Load(DStream& stream);
  DContainerPic* CheckPresent(DContainerPic* object);
  const char* GetDefObjectName();
  void CreateDefaultNetName(NCommon::NConstString<8>& name);
  void GetUnusedNetName(NCommon::NConstString<8>& name);
  bool IsNetNameUsed(NCommon::NConstString<8>& name);
  void GlobalRenameNet(const char* oldName, const char* newName);
  void Sort();
  void Renumeration();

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
};

#endif
