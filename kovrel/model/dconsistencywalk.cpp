/*
 * Verifies a project's links in two passes and turns each disagreement into a report line. The
 * first pass gathers the objects reached through the owners into a set; the second follows the
 * links of sheets, boards and aliases and looks their targets up in it. On the way it tallies how
 * many users each document has. The set must be complete before any link is judged, and the tally
 * before the stored use counts are compared, so the order in Run matters.
 */
#include "dconsistencywalk.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KovObj.h"

// Collects the objects of the project first, then follows every link.
class DConsistencyWalker {
 public:
  DConsistencyWalker(DConsistencyWalk& w, DProjectPic& p) : walk(w), project(p) {}

  void Run() {
    Collect(&project);
    for (DSheetPic* sheet : project.sheets) CheckSheet(*sheet);
    for (DPlatePic* board : project.boards) CheckBoard(*board);
    // An alias counts as a user of its symbol and package only while usesHeld is set; otherwise
    // its links are not examined.
    for (DAliasPic* alias : project.aliases)
      if (alias->usesHeld) {
        Document(alias->symbol, "alias: symbol", alias->GetName());
        Document(alias->prt, "alias: package", alias->GetName());
        Use(alias->symbol);
        Use(alias->prt);
      }
    // Only a count that is too low is a problem: 1 stored for 2 users is noted, 3 stored for 2 is
    // not. With too low a count, UnLock could reach zero and destroy a document that is still in
    // use.
    for (auto& [document, uses] : counts)
      if (document->useCount < uses) walk.Note("use count below its users", document->GetName());
  }

 private:
  // Every object listed by its owner names that owner.
  class Collector : public DBaseIterator<DBasePic> {
   public:
    Collector(DConsistencyWalker& w, DOwnerPic* o) : walker(w), owner(o) {}
    // Returns true in all branches, so a finding does not change the answer given to the
    // iteration.
    bool operator()(DBasePic* object) override {
      if (!object) {
        walker.walk.Note("null child", "");
        return true;
      }
      // The object is still collected after this note, or the links to it would be reported as
      // well.
      if (object->owner != owner) walker.walk.Note("child names another owner", "");
      // A second sighting must return before the descent below; otherwise owners that list each
      // other would recurse without end.
      if (!walker.live.insert(object).second) {
        walker.walk.Note("object listed twice", "");
        return true;
      }
      // An object that is itself an owner gets its own Collector, so its children are compared
      // with it and not with the outer owner.
      if (auto* sub = dynamic_cast<DOwnerPic*>(object)) walker.Collect(sub);
      return true;
    }
    DConsistencyWalker& walker;
    DOwnerPic* owner;
  };

  void Collect(DOwnerPic* owner) {
    Collector c(*this, owner);
    owner->ForEach(c);
  }

  // Looks the address up without touching the object, so it can be asked before a link is
  // followed. Null is not live.
  bool Live(DBasePic* object) const { return object && live.count(object) > 0; }

  // A null link is allowed; only a link to something outside the set is noted.
  void Document(DContainerPic* document, const char* what, const char* name) {
    if (document && !Live(document)) walk.Note(what, name);
  }

  // A first use creates the entry at zero before adding one.
  void Use(DContainerPic* document) {
    if (document) ++counts[document];
  }

  void CheckSheet(DSheetPic& sheet) {
    for (DSymImpPic* placed : sheet.symbols) {
      // Only an attached placement holds uses of its symbol and package.
      if (placed->attached) {
        Document(placed->symbol, "placed symbol: symbol", sheet.GetName());
        Document(placed->package, "placed symbol: package", sheet.GetName());
        Use(placed->symbol);
        Use(placed->package);
      }
      if (DPrtImpPic* part = placed->placedPart) {
        // Live comes first so that GetPlate is called only on a collected object. The continue
        // skips the checks below, which all read the part.
        if (!Live(part) || !part->GetPlate()) {
          walk.Note("section: placed part not on a board", sheet.GetName());
          continue;
        }
        // The range is tested before the array is read: with sectionCount 2, index 2 is noted
        // without reading sections[2].
        int i = placed->sectionIndex;
        if (i < 0 || i >= part->sectionCount || part->sections[i] != placed)
          walk.Note("section not listed by its placed part", sheet.GetName());
        for (const DSymImpPin& pin : placed->pins) {
          // A part with 8 pins accepts indexes up to 7. A negative partPin is not an error here;
          // the test on connection below leaves it out.
          if (pin.partPin >= part->pins.Count()) {
            walk.Note("section pin beyond the part's pins", sheet.GetName());
            continue;
          }
          // A connected section pin keeps its part pin connected (two pins of one
          // number on two nets are the user's conflict: the last one wins).
          if (pin.connected && pin.partPin >= 0 && !part->pins[pin.partPin].connected)
            walk.Note("connected section pin on a free part pin", sheet.GetName());
        }
      }
    }
    for (DGraphObjectPic* object : sheet.graphics)
      if (auto* table = dynamic_cast<DNetListPic*>(object))
        for (DNetListItem& row : table->rows) {
          // A row without a part is accepted; one with a part needs it to be live and on a board.
          DPrtImpPic* part = row.GetPart();
          if (part && (!Live(part) || !part->GetPlate())) walk.Note("net-list row: placed part gone", sheet.GetName());
        }
    for (DAreaPic* area : sheet.areas)
      if (area->board && !Live(area->board)) walk.Note("area: board gone", sheet.GetName());
  }

  // Pins are checked from both sides: first each pin point must lead to a connected pin, then each
  // connected pin must have its point. The second step relies on the set filled by the first.
  void CheckBoard(DPlatePic& board) {
    // Each table entry is a separate use, so a pad named by two entries counts twice.
    for (const DPadAssotiation& entry : board.padTable) {
      Document(entry.pad, "pad table: pad", board.GetName());
      Use(entry.pad);
    }
    // Pin points: each names a connected pin of a part of this board, once.
    std::unordered_set<long long> points;
    for (DPlateNetPic* net : board.nets) {
      if (net->roads.Count() == 0 && net->pinPoints.Count() == 0) walk.Note("empty board net", net->name.Text());
      // GetNet returning another net means that this one shares its name. That is tolerated as
      // long as it holds no pin points.
      if (board.GetNet(net->name.Text()) != net && net->pinPoints.Count() > 0)
        walk.Note("pin points in a second net of one name", net->name.Text());
      for (const DNetPinPoint& pp : net->pinPoints) {
        // The owner is read only after Live has confirmed the part.
        if (!Live(pp.part) || pp.part->owner != &board) {
          walk.Note("pin point: placed part not on the board", net->name.Text());
          continue;
        }
        if (pp.pin < 0 || pp.pin >= pp.part->pins.Count()) {
          walk.Note("pin point: no such pin", net->name.Text());
          continue;
        }
        const DPrtImpPin& pin = pp.part->pins[pp.pin];
        // The comparison is limited to the size of the field, so it does not read past the end of
        // pin.net.
        if (!pin.connected || std::strncmp(pin.net, net->name.Text(), sizeof pin.net) != 0)
          walk.Note("pin point: pin not connected to the net", net->name.Text());
        // The insert fails when the same part and pin were already met, in this net or an earlier
        // one of the board.
        if (!points.insert(Key(pp.part, pp.pin)).second) walk.Note("pin point twice", net->name.Text());
      }
    }
    for (DPrtImpPic* part : board.parts) {
      if (part->attached) {
        Document(part->part, "placed part: package", board.GetName());
        Use(part->part);
      }
      for (int i = 0; i < part->pins.Count(); ++i)
        if (part->pins[i].connected && !points.count(Key(part, i)))
          walk.Note("connected pin without its pin point", board.GetName());
      // The last connected section pin of a part pin names its net.
      std::vector<const DSymImpPin*> last(static_cast<size_t>(part->pins.Count()), nullptr);
      for (int i = 0; i < part->sectionCount; ++i) {
        DSymImpPic* section = part->sections[i];
        // A null section fails in Live, before the pointer is used. The last test makes the link
        // two-way: the section must name this part in return.
        if (!Live(section) || !section->GetSheet() || section->placedPart != part) {
          walk.Note("placed part: section gone or elsewhere", board.GetName());
          continue;
        }
        // A later section pin overwrites an earlier one. IsLinked has to hold before partPin is
        // used as an index into last.
        for (const DSymImpPin& pin : section->pins)
          if (pin.connected && pin.IsLinked(part)) last[static_cast<size_t>(pin.partPin)] = &pin;
      }
      // Nets are compared only where a section pin was found and the part pin is connected; a free
      // part pin was already handled in CheckSheet.
      for (int i = 0; i < part->pins.Count(); ++i) {
        const DSymImpPin* pin = last[static_cast<size_t>(i)];
        const DPrtImpPin& own = part->pins[i];
        if (pin && own.connected && std::strncmp(own.net, pin->net.Text(), sizeof own.net) != 0)
          walk.Note("part pin on another net than its section pin", board.GetName());
      }
    }
  }

  // Packs the serial into the upper 32 bits and the pin into the lower: serial 5, pin 3 gives
  // 21474836483. The unsigned cast stops a negative pin from spreading its sign over the serial.
  static long long Key(DPrtImpPic* part, int pin) {
    return static_cast<long long>(part->GetSerial()) << 32 | static_cast<uint32_t>(pin);
  }

  DConsistencyWalk& walk;
  DProjectPic& project;
  // Addresses of the collected objects, filled by Collect and only looked up afterwards.
  std::unordered_set<DBasePic*> live;
  // Users found per document, kept apart from the stored useCount so that the two can be compared.
  std::unordered_map<DContainerPic*, int> counts;
};

// The walk is finished when the constructor returns. The counter and the report are initialised
// before the body, as Note writes to both.
DConsistencyWalk::DConsistencyWalk(DProjectPic& project) : problems(0) {
  DConsistencyWalker walker(*this, project);
  walker.Run();
}

// Adds one line, such as "empty board net: A" for a net named A. With a null or empty name the
// colon is left out.
void DConsistencyWalk::Note(const char* what, const char* name) {
  ++problems;
  report.Append(what);
  if (name && *name) {
    report.Append(": ");
    report.Append(name);
  }
  report.Append("\n");
}
