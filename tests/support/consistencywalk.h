// Test helpers around the model's consistency walk (header only: the support
// library does not link the model): a project's links hold, else the report.
#ifndef KOVREL_TEST_CONSISTENCYWALK_H
#define KOVREL_TEST_CONSISTENCYWALK_H

#include <gtest/gtest.h>

#include "KovObj.h"

namespace kovtest {

inline ::testing::AssertionResult IsSound(DProjectPic& project) {
  DConsistencyWalk walk(project);
  if (walk.IsSound()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << walk.Problems() << " problem(s):\n" << walk.Report().Text();
}

}  // namespace kovtest

#endif
