// DSerialIndex: serial number -> table index of one stream. Serials are handed
// out in order, so the objects of one stream hold runs of neighbouring serials:
// the index keeps pages of consecutive serials (no node per entry), found
// through a small map of pages, those used lately first. Saving a project looks
// up every referable object, mostly in serial order.
#ifndef KOVREL_DSERIALINDEX_H
#define KOVREL_DSERIALINDEX_H

#include <cstdint>
#include <memory>
#include <unordered_map>

class DSerialIndex {
 public:
  DSerialIndex() = default;
  DSerialIndex(const DSerialIndex&) = delete;
  DSerialIndex& operator=(const DSerialIndex&) = delete;

  // The index stored for serial, -1 when none.
  int Find(uint32_t serial) const {
    if (serial == 0) return -1;
    const Page* page = Get(serial >> pageBits);
    return page ? page->index[serial & pageMask] : -1;
  }
  // Stores index for serial, replacing an earlier one.
  void Add(uint32_t serial, int index) {
    if (serial == 0) return;
    uint32_t key = serial >> pageBits;
    Page* page = Get(key);
    if (!page) {
      std::unique_ptr<Page>& slot = pages[key];
      slot.reset(new Page);
      for (int32_t& i : slot->index) i = -1;
      page = slot.get();
      recent[key & (recentCount - 1)] = Recent{key, page};
    }
    page->index[serial & pageMask] = index;
  }
  // Removes serial when it stands for index.
  void Remove(uint32_t serial, int index) {
    if (serial == 0) return;
    Page* page = Get(serial >> pageBits);
    if (page && page->index[serial & pageMask] == index) page->index[serial & pageMask] = -1;
  }

 private:
  enum { pageBits = 8, pageMask = (1 << pageBits) - 1 };
  struct Page {
    int32_t index[1 << pageBits];  // -1: none
  };

  Page* Get(uint32_t key) const {
    Recent& r = recent[key & (recentCount - 1)];
    if (r.page && r.key == key) return r.page;
    auto it = pages.find(key);
    if (it == pages.end()) return nullptr;
    r.key = key;
    r.page = it->second.get();
    return r.page;
  }

  // Pages used lately, by the low bits of their key: a save goes back and forth
  // between the pages of the objects and of what they refer to.
  enum { recentCount = 64 };
  struct Recent {
    uint32_t key = 0;
    Page* page = nullptr;
  };

  std::unordered_map<uint32_t, std::unique_ptr<Page>> pages;
  mutable Recent recent[recentCount];
};

#endif
