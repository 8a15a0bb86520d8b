// Waiting for a comparison's panes to be routed, for the tests that drive the comparison.
#pragma once

#include "ui/lab/Comparison.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lee::lab::test {

// How long one pane's routing of a test board may take at the most, sanitizers included.
constexpr int CompareWaitMs = 60000;

// Waits until every pane shown has its routing, so that its table stays as it is.
inline ::testing::AssertionResult Routed(Comparison &C) {
  QSignalSpy Changed(&C, &Comparison::PaneChanged);
  const auto Done = [&C] {
    for (int P = 0; P < C.PaneCount(); ++P)
      if (!C.Result(P))
        return false;
    return !C.Routing();
  };
  while (!Done())
    if (!Changed.wait(CompareWaitMs))
      return ::testing::AssertionFailure() << "the panes were not routed";
  return ::testing::AssertionSuccess();
}

} // namespace lee::lab::test
