#pragma once

namespace vistrel {

class MovieRecorder;
struct Error;

// What a MovieRecorder reports, on the callback queue it was given.
class MovieRecorderDelegate {
public:
    virtual ~MovieRecorderDelegate() = default;

    // The file is open and samples may be appended.
    virtual void movieRecorderDidFinishPreparing(MovieRecorder* recorder) = 0;
    // Recording failed; the partial file has been deleted, except after a full disk that came
    // after the first frame: then the part written stays, playable, and the error's description
    // says how many seconds it holds.
    virtual void movieRecorderDidFailWithError(MovieRecorder* recorder, const Error& error) = 0;
    // The movie file is complete.
    virtual void movieRecorderDidFinishRecording(MovieRecorder* recorder) = 0;
};

} // namespace vistrel
