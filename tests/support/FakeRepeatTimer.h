#pragma once

#include "listeditor/ListNavigation.h"

// A repeat timer on a clock the test moves by hand: Advance(ms) fires every
// tick that falls due in that time, one interval after the start and then
// every interval.
class FakeRepeatTimer : public TRepeatTimer
{
public:
    void Start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_sinceTick = 0;
        m_active = true;
        ++starts;
    }
    void Stop() override { m_active = false; }
    bool IsActive() const override { return m_active; }

    void Advance(int milliseconds)
    {
        while (m_active && milliseconds > 0) {
            const int step = qMin(milliseconds, m_interval - m_sinceTick);
            m_sinceTick += step;
            milliseconds -= step;
            if (m_sinceTick == m_interval) {
                m_sinceTick = 0;
                ++ticks;
                if (Tick)
                    Tick();
            }
        }
    }

    int interval() const { return m_interval; }
    int ticks = 0;
    int starts = 0;

private:
    int m_interval = 0;
    int m_sinceTick = 0;
    bool m_active = false;
};
