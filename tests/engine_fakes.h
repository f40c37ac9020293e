// Test doubles for the draw engine: a display that records every operation
// and a random source that plays back a script of values.
#pragma once

#include "board/drawengine.h"

#include <deque>
#include <string>
#include <vector>

namespace fakes {

// Overrides append to ops before they store the value, so a test can check the order of calls as
// well as the state left at the end.
class RecordingDisplay : public board::DrawDisplay {
public:
    std::vector<std::string> ops;
    QString number;
    QString text;
    QString drawCaption = QStringLiteral("design");
    bool drawEnabled = true;
    // Ninety entries, index 0 to 89, in the fill a fresh board's ovals have.
    std::vector<forms::Colour> ovals = std::vector<forms::Colour>(90, forms::rgb(192, 192, 255));

    void setTimerInterval(board::Blinker t, int ms) override
    {
        ops.push_back(std::string(t == board::Blinker::Accendi ? "interval accendi " : "interval espegni ")
                      + std::to_string(ms));
    }
    void enableTimer(board::Blinker t) override
    {
        ops.push_back(t == board::Blinker::Accendi ? "enable accendi" : "enable espegni");
    }
    void setNumberCaption(const QString& s) override { ops.push_back("number"); number = s; }
    void setSmorfiaCaption(const QString& s) override { ops.push_back("text"); text = s; }
    void setOvalColour(int index, forms::Colour c) override
    {
        // The index is logged before at() checks it, so an index past 89 still leaves its entry in
        // ops before the exception.
        ops.push_back("oval " + std::to_string(index));
        ovals.at(static_cast<std::size_t>(index)) = c;
    }
    void disableDrawButton() override { ops.push_back("draw off"); drawEnabled = false; }
    void setDrawCaption(const QString& s) override { ops.push_back("draw caption"); drawCaption = s; }
};

class ScriptedRandom : public board::RandomSource {
public:
    std::deque<float> script;
    float fallback = 0.0f;
    // Can point at a display's ops; reseeds, random values and display calls then stand in one
    // sequence.
    std::vector<std::string>* log = nullptr;
    int reseeds = 0;

    void reseedFromClock() override
    {
        ++reseeds;
        if (log)
            log->push_back("reseed");
    }
    float next() override
    {
        if (log)
            log->push_back("next");
        // With a script of 0.1 and 0.7, the third call and those after it return fallback.
        if (script.empty())
            return fallback;
        const float v = script.front();
        script.pop_front();
        return v;
    }
};

} // namespace fakes
