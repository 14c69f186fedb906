#pragma once

#include "Platform/Media/SampleBuffer.h"

namespace vistrel {

class CaptureOutput;
class CaptureConnection;

// Receives a data output's samples on the queue given with the delegate.
class CaptureDataOutputSampleBufferDelegate {
public:
    virtual ~CaptureDataOutputSampleBufferDelegate() = default;

    virtual void captureOutputDidOutputSampleBufferFromConnection(
        CaptureOutput& output, const SampleBufferRef& sampleBuffer, CaptureConnection& connection)
        = 0;
    // A video frame was discarded because the previous one was still being handled; the sample
    // carries the frame's timing only. Optional.
    virtual void captureOutputDidDropSampleBufferFromConnection(
        CaptureOutput& output, const SampleBufferRef& sampleBuffer, CaptureConnection& connection)
    {
        (void)output;
        (void)sampleBuffer;
        (void)connection;
    }
};

} // namespace vistrel
