// The prose of a net-list block: the example lines byte for byte, and random
// entries against a generator written here from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dnetlisttext.h"

namespace {

TEST(NetListTextTest, TheExampleGivesThreeLines) {
  std::string text = NetListText({{"DD2", "3", "X"}, {"XS1", "1", "Y"}, {"DD3", "5", "X"}, {"DD1", "3", "X"}});
  // 1251 bytes: the Cyrillic letters are one byte each.
  std::string expected = std::string("1. Выводы 3 микросхем DD1, DD2\r\n") + std::string(10, ' ') +
                         "5 микросхемы DD3 подключить к цепи X\r\n" +
                         "2. Вывод 1 микросхемы XS1 подключить к цепи Y\r\n";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(std::string("1. Выводы ").size(), 10u);
  EXPECT_EQ(NetListText({}), "");
}

// The same text built another way: nets, then pins, then designators, each a map.
std::string Reference(const std::vector<DNetListEntry>& entries) {
  std::map<std::string, std::map<std::string, std::multiset<std::string>>> nets;
  for (const DNetListEntry& e : entries) nets[e.net][e.pin].insert(e.designator);
  std::string out;
  int n = 0;
  for (const auto& net : nets) {
    size_t total = 0;
    for (const auto& pin : net.second) total += pin.second.size();
    std::string head = std::to_string(++n) + (total > 1 ? ". Выводы " : ". Вывод ");
    bool firstPin = true;
    for (const auto& pin : net.second) {
      out += firstPin ? head : std::string(head.size(), ' ');
      firstPin = false;
      out += pin.first + (pin.second.size() == 1 ? " микросхемы " : " микросхем ");
      bool firstPart = true;
      for (const std::string& d : pin.second) {
        if (!firstPart) out += ", ";
        firstPart = false;
        out += d;
      }
      bool last = &pin == &*net.second.rbegin();
      out += last ? " подключить к цепи " + net.first + "\r\n" : "\r\n";
    }
  }
  return out;
}

TEST(NetListTextTest, RandomEntriesMatchTheReference) {
  std::mt19937 random(66);
  const char* const designators[] = {"DD1", "DD2", "DD10", "R1", "XS1", "C5"};
  const char* const pins[] = {"1", "2", "10", "14", "7"};
  const char* const nets[] = {"VCC", "GND", "X", "A1"};
  for (int round = 0; round < 300; ++round) {
    std::vector<DNetListEntry> entries(random() % 12);
    for (DNetListEntry& e : entries) e = {designators[random() % 6], pins[random() % 5], nets[random() % 4]};
    ASSERT_EQ(NetListText(entries), Reference(entries)) << "round " << round;
  }
}

}  // namespace
