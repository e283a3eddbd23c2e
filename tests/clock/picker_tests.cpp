// The pickers at the edges of their ranges: which reason line and which
// answer each boundary value of rand gives. Each row's seed is one whose first
// value is the row's r, checked against the sample generator first, so a
// wrong seed fails as such and not as a wrong pick.
#include <gtest/gtest.h>

#include "clock/about_window.h"
#include "clock/eight_ball_window.h"
#include "clock_session.h"
#include "platform/crt/random.h"

namespace {

struct PickCase {
    int randomValue;
    std::uint32_t seed;
    const char* picked;
};

TEST(Pickers, ReasonLineAtTheEdgesOfItsValues) {
    const PickCase cases[] = {
        {0, 4235699843u, "xx. Are you using KAVORIN, the top Y2K tool?"},
        {655, 1138927235u, "xx. Are you using KAVORIN, the top Y2K tool?"},
        {656, 793224835u, "1. You honestly believe that year 2000 isn't a leap year"},
        {16383, 1360176771u, "24. You installed new systems last year."},
        {16384, 1014474371u, "25. You're moving your applications to a Nintendo."},
        {32111, 1581426307u, "48. You'll start in 1999."},
        {32112, 1235723907u, "49. You sent in your order for the KAVORIN Y2K tool."},
        {32766, 2779620995u, "49. You sent in your order for the KAVORIN Y2K tool."},
        {32767, 2433918595u, "50. It's just a plot by consultants"},
    };
    for (const PickCase& row : cases) {
        ClockSession session;
        ASSERT_EQ(firstSampleValue(row.seed), row.randomValue) << "seed " << row.seed;
        crt::srand(row.seed);
        pickReason();
        EXPECT_STREQ(reasonText, row.picked) << "r = " << row.randomValue;
    }
}

TEST(Pickers, AnswerAtTheEdgesOfItsValues) {
    const PickCase cases[] = {
        {0, 4235699843u, "Requires more study"},
        {4095, 1628612227u, "Requires more study"},
        {4096, 1282909827u, "Try again"},
        {8191, 2970789507u, "Try again"},
        {8192, 2625087107u, "The signs say yes"},
        {28671, 1091741315u, "Options look positive"},
        {28672, 746038915u, "Options look negative"},
        {32766, 2779620995u, "Options look negative"},
        {32767, 2433918595u, "Cannot be determined"},
    };
    for (const PickCase& row : cases) {
        ClockSession session;
        ASSERT_EQ(firstSampleValue(row.seed), row.randomValue) << "seed " << row.seed;
        crt::srand(row.seed);
        pickAnswer();
        EXPECT_STREQ(answerText, row.picked) << "r = " << row.randomValue;
    }
}

}  // namespace
