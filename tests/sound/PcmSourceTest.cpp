#include "PcmSource.h"

#include <gtest/gtest.h>

using namespace quiz;

namespace {

// A source that announces its end lets the sink start a drain whose reply can reach a sink that
// is already gone; one that loses or repeats bytes across reads and rewinds plays the sound wrong.
TEST(PcmSourceTest, DeliversEverySampleOnceAndNeverAnnouncesItsEnd)
{
    const QByteArray pcm("0123456789abcdef");
    PcmSource source(pcm);

    for (int pass = 0; pass < 2; ++pass) {
        QByteArray heard;
        for (char chunk[5]; const qint64 n = source.read(chunk, sizeof chunk);) {
            ASSERT_GT(n, 0);
            heard.append(chunk, n);
            EXPECT_FALSE(source.atEnd());
        }
        EXPECT_EQ(heard, pcm) << "pass " << pass;
        EXPECT_FALSE(source.atEnd()) << "pass " << pass;
        source.rewind();
    }
}

} // namespace
