#pragma once

// The help window's three requests: open at a topic, open at the contents, close.
class HelpEngine
{
public:
    virtual ~HelpEngine() = default;
    virtual void showContext(int contextNumber) = 0;
    virtual void showIndex() = 0;
    virtual void quit() = 0;
};
