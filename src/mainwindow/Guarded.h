#pragma once

#include <functional>

// Runs one handler so that no exception leaves it: a ConversionError or any
// other error ends the handler and is shown in an error box titled
// "Spectrelle" with its message. The steps the handler completed before the
// failure keep their effect. Every handler that Qt calls (slots, event
// overrides, timers) and that can throw runs inside it.
void RunGuarded(const std::function<void()> &handler) noexcept;

// The same for start-up and shut-down work, where no box may interrupt the
// program: a failure is logged with the step's name and the program goes on.
void RunLogged(const char *step, const std::function<void()> &work) noexcept;
