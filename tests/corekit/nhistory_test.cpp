/*
 * Checks a bounded history that owns the states added to it. Each State can count itself in a
 * shared counter, so the tests see when the history deletes one as well as which values it keeps.
 * States go in through Add at the newest end, the oldest drops out once the maximum is passed, and
 * DeleteLast steps back from the newest.
 */
#include <gtest/gtest.h>

#include <string>

#include "NHistory.h"
#include "kovtest.h"

using NCommon::NHistory;

namespace {
struct State {
  explicit State(int v, int* alive = nullptr) : value(v), alive(alive) {
    if (alive) ++*alive;
  }
  ~State() {
    if (alive) --*alive;
  }
  int value;
  int* alive;
};

std::string Values(const NHistory<State>& h) {
  std::string out;
  for (int i = 0; i < h.Count(); ++i) out += std::to_string(h[i]->value) + " ";
  return out;
}
}  // namespace

TEST(NHistory, KeepsTheLastMaximumStatesOldestFirst) {
  struct Case {
    int maximum, added;
    const char* kept;
  };
  const Case cases[] = {{5, 3, "1 2 3 "}, {5, 5, "1 2 3 4 5 "}, {5, 6, "2 3 4 5 6 "}, {1, 3, "3 "}, {0, 2, ""}};
  // With a maximum of 5, the sixth state pushes out state 1; with 0, each state is deleted as it
  // is added.
  for (const Case& c : cases) {
    int alive = 0;
    {
      // The inner block destroys the history before the last check of the counter.
      NHistory<State> h(c.maximum, 2, 2);
      for (int i = 1; i <= c.added; ++i) h.Add(new State(i, &alive));
      EXPECT_EQ(Values(h), c.kept) << c.maximum << " " << c.added;
      EXPECT_EQ(alive, h.Count());  // dropped states are deleted at once
    }
    EXPECT_EQ(alive, 0);  // the history owns what it keeps
  }
}

TEST(NHistory, LastAndDeleteLastWalkBack) {
  NHistory<State> h(40, 40, 40);
  EXPECT_EQ(h.Last(), nullptr);
  h.DeleteLast();  // nothing to delete is no fault
  h.Add(new State(1));
  h.Add(new State(2));
  EXPECT_EQ(h.Last()->value, 2);
  h.DeleteLast();
  EXPECT_EQ(h.Last()->value, 1);
  h.DeleteLast();
  EXPECT_EQ(h.Last(), nullptr);
  EXPECT_EQ(h.Count(), 0);
}

TEST(NHistory, AStateThatCannotBeAddedIsDeleted) {
  int alive = 0;
  NHistory<State> h(5, 0, 0);  // no room and no growth
  EXPECT_NERROR(h.Add(new State(1, &alive)), 71, "NVector");
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(h.Count(), 0);
}
