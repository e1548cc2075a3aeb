#pragma once
// The X server's own pointer and button through the XTest extension, as a user's hand would
// move them (Qt's synthetic events carry no button to the server, which ends Qt's grab at the
// first real motion). The client library is loaded at run time, so no extra package is needed
// to build. It talks to the display DISPLAY names.
//
//   xserver::Pointer ponteiro;
//   if (!ponteiro.ready()) GTEST_SKIP() << "no XTest client library (libXtst.so.6)";
//   ponteiro.move({400, 300});  ponteiro.button(true);  ponteiro.button(false);

#include <QPoint>

#include <dlfcn.h>

namespace xserver {

class Pointer {
public:
    Pointer()
    {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_)
            return;
        open_ = reinterpret_cast<void* (*)(const char*)>(dlsym(x11_, "XOpenDisplay"));
        close_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XCloseDisplay"));
        flush_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XFlush"));
        motion_ = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(dlsym(xtst_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst_, "XTestFakeButtonEvent"));
        if (open_ && close_ && flush_ && motion_ && button_)
            display_ = open_(nullptr);
    }
    ~Pointer()
    {
        if (display_)
            close_(display_);
        if (xtst_)
            dlclose(xtst_);
        if (x11_)
            dlclose(x11_);
    }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    bool ready() const { return display_ != nullptr; }
    void move(QPoint p)
    {
        motion_(display_, -1, p.x(), p.y(), 0);
        flush_(display_);
    }
    void button(bool pressed)
    {
        button_(display_, 1, pressed ? 1 : 0, 0);
        flush_(display_);
    }
    void click()
    {
        button(true);
        button(false);
    }

private:
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    void* (*open_)(const char*) = nullptr;
    int (*close_)(void*) = nullptr;
    int (*flush_)(void*) = nullptr;
    int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
    int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
};

} // namespace xserver
