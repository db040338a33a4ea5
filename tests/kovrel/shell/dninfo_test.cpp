// Nominal tables: cell addresses and the ready-made compare and print functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dninfo.h"

namespace {

#pragma pack(push, 1)
// Packing puts the cells at offsets 1, 5 and 13, with s following the pointer; the field table
// below repeats these offsets and must change with this layout.
struct Row {
  char pad;  // cells off their natural alignment, as plug-ins pack them
  int n;
  double v;
  const char* p;
  char s[8];
};
#pragma pack(pop)

}  // namespace

TEST(DNInfo, CellsCompareAndPrint) {
  Row rows[2] = {{0, 5, 4700, "бета", "альфа"}, {0, 7, 4700, "альфа", "бета"}};
  DNField fields[4] = {{1, DNCFInt, DNPFInt, nullptr, "N", 40, 0},
                       {5, DNCFDouble, DNPFPhis, "Ом", "R", 60, 0},
                       {13, DNCFPtr, DNPFPtr, nullptr, "P", 60, 0},
                       {13 + sizeof(char*), DNCFStr, DNPFStr, nullptr, "S", 60, 0}};
  DNInfo info = {sizeof(Row), 2, 0, reinterpret_cast<char*>(rows), fields, 4};
  // The record comes first, then the field, both counted from 0.
  EXPECT_EQ(info.GetField(1, 3), rows[1].s);
  EXPECT_EQ(info.GetField(1, 1), &rows[1].v);

  struct Case {
    int field;
    int compare;  // sign of record 0 against record 1
    const char* printed;
  } cases[] = {{0, -1, "5"}, {1, 0, "4.7 кОм"}, {2, 1, "бета"}, {3, -1, "альфа"}};
  for (const Case& c : cases) {
    DNField& f = fields[c.field];
    // Compare functions get the addresses of the cells, so for the pointer field that is the
    // address of the pointer, not of its text.
    int r = f.compare(info.GetField(0, c.field), info.GetField(1, c.field));
    // Only the sign is compared, since a compare function may return any positive or negative
    // number.
    EXPECT_EQ((r > 0) - (r < 0), c.compare) << f.title;
    char buf[260];
    f.print(buf, info.GetField(0, c.field), &f);
    EXPECT_STREQ(buf, c.printed);
  }
  EXPECT_EQ(DNCFPtr(&rows[0].p, &rows[0].p), 0);
  double a = 1, b = 2;
  EXPECT_EQ(DNCFDouble(&b, &a), 1);
  EXPECT_EQ(DNCFDouble(&a, &b), -1);
  const char* none = nullptr;
  char buf[260] = "x";
  // A null text pointer prints as an empty string, and the x shows that the buffer is really
  // overwritten.
  DNPFPtr(buf, &none, nullptr);
  EXPECT_STREQ(buf, "");
}
