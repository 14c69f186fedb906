/*
 * Checks the text an Error builds from its fields and the name and reason that thrown exceptions
 * carry.
 */
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/Exception.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(Error, DescriptionCarriesDomainCodeAndTexts)
{
    const Error error { "AVFoundationErrorDomain", -11807, "Disk full", "The disk is full.", "Free some space." };
    EXPECT_EQ(error.description(),
        "Error Domain=AVFoundationErrorDomain Code=-11807 \"Disk full\" Reason=\"The disk is full.\" Suggestion=\"Free "
        "some space.\"");
    // An empty reason and an empty suggestion drop out together with their labels, so no Reason=""
    // is left in the text.
    const Error bare { "Orvane", 0, "Recording cannot be started", {}, {} };
    EXPECT_EQ(bare.description(), "Error Domain=Orvane Code=0 \"Recording cannot be started\"");
}

TEST(Exception, KeepsNameAndReason)
{
    try {
        // Thrown as the derived type and caught as the base, so name and reason must both be
        // readable through Exception.
        throw InternalInconsistencyException("Not recording");
    } catch (const Exception& exception) {
        EXPECT_EQ(exception.name(), "NSInternalInconsistencyException");
        EXPECT_EQ(exception.reason(), "Not recording");
    }
    const InvalidArgumentException invalid("NULL sample buffer");
    EXPECT_EQ(invalid.name(), "NSInvalidArgumentException");
    EXPECT_STREQ(invalid.what(), "NULL sample buffer");
}
