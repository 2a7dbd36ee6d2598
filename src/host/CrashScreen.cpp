// The crash screen and the fatal-signal handler. A failure the system cannot recover from
// must not take the frontend down: the frame in progress is abandoned, the crash screen is drawn
// over the last frame and only that frame is presented from then on.
//
// Signals: the handler never returns into faulting code and never draws. On the frontend's
// thread inside a guarded call it jumps back to where the call started, and the crash screen is
// drawn there, outside the handler. Anywhere else the previous handler (or the default action)
// gets the signal, as if this core had never installed one.
#include "host/Host.h"

#include <csetjmp>
#include <csignal>
#include <cstring>
#include <exception>
#include <pthread.h>

#include "graphics/Graphics.h"
#include "ui/Engine.h"

namespace host
{
namespace
{
constexpr int FatalSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGABRT};
constexpr int SignalCount = sizeof(FatalSignals) / sizeof(FatalSignals[0]);

struct sigaction previous[SignalCount];
bool installed = false;

// Set only while a guarded call runs on the frontend's thread.
sigjmp_buf guardJump;
volatile sig_atomic_t guardActive = 0;
pthread_t guardThread;

const char *SignalDetail(int signal)
{
	switch (signal)
	{
	case SIGILL: return "Program execution exception";
	case SIGABRT: return "Unexpected program abort";
	case SIGFPE: return "Floating point exception";
	case SIGSEGV: return "Memory read/write error";
	}
	return nullptr;
}

void PassOn(int signal, siginfo_t *info, void *context)
{
	for (int i = 0; i < SignalCount; i++)
	{
		if (FatalSignals[i] != signal)
			continue;
		const struct sigaction &old = previous[i];
		if (old.sa_flags & SA_SIGINFO)
		{
			if (old.sa_sigaction)
			{
				old.sa_sigaction(signal, info, context);
				return;
			}
		}
		else if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN)
		{
			old.sa_handler(signal);
			return;
		}
		else if (old.sa_handler == SIG_IGN && signal != SIGSEGV && signal != SIGILL && signal != SIGFPE)
			return;
	}
	// The default action: re-raised with the default disposition once the handler returns
	// (the signal stays blocked until then).
	struct sigaction def;
	std::memset(&def, 0, sizeof(def));
	def.sa_handler = SIG_DFL;
	sigemptyset(&def.sa_mask);
	sigaction(signal, &def, nullptr);
	raise(signal);
}

void SigHandler(int signal, siginfo_t *info, void *context)
{
	if (guardActive && SignalDetail(signal) && pthread_equal(pthread_self(), guardThread))
	{
		guardActive = 0;
		siglongjmp(guardJump, signal);
	}
	PassOn(signal, info, context);
}
}

void BlueScreen(const std::string &detail)
{
	State &s = GetState();
	s.crashed = true;
	if (!s.engine || !s.engine->g)
		return;
	Graphics &g = *s.engine->g;
	int width = s.engine->GetWidth(), height = s.engine->GetHeight();
	g.fillrect(0, 0, width, height, 17, 114, 169, 210);

	std::string title = "ERROR";
	std::string details = "Details: " + detail;
	std::string notice = "An unrecoverable fault has occurred, please report the error by visiting the website below\n" + s.issueTracker;
	int noticeWidth = 0, noticeHeight = 0, titleWidth = 0, titleHeight = 0;
	Graphics::textsize(notice.c_str(), noticeWidth, noticeHeight);
	Graphics::textsize(title.c_str(), titleWidth, titleHeight);
	int x = width / 2 - noticeWidth / 2;
	g.drawtext(x, height / 2 - 100, title, 255, 255, 255, 255);
	g.drawtext(x, height / 2 + titleHeight - 96, details, 255, 255, 255, 255);
	g.drawtext(x, height / 2 + titleHeight * 2 - 92, notice, 255, 255, 255, 255);
}

void Guarded(const std::function<void()> &fn)
{
	// A guarded call inside a guarded call (a key handled during a frame) shares the outer one.
	if (guardActive)
	{
		fn();
		return;
	}
	int signal = sigsetjmp(guardJump, 1);
	if (signal)
	{
		BlueScreen(SignalDetail(signal));
		return;
	}
	guardThread = pthread_self();
	guardActive = 1;
	try
	{
		fn();
	}
	catch (const std::exception &e)
	{
		guardActive = 0;
		BlueScreen(e.what());
		return;
	}
	guardActive = 0;
}

void InstallSignalHandlers()
{
	if (installed)
		return;
	for (int i = 0; i < SignalCount; i++)
	{
		struct sigaction action;
		std::memset(&action, 0, sizeof(action));
		action.sa_sigaction = &SigHandler;
		action.sa_flags = SA_SIGINFO | SA_NODEFER;
		sigemptyset(&action.sa_mask);
		sigaction(FatalSignals[i], &action, &previous[i]);
	}
	installed = true;
}

void RestoreSignalHandlers()
{
	if (!installed)
		return;
	for (int i = 0; i < SignalCount; i++)
		sigaction(FatalSignals[i], &previous[i], nullptr);
	installed = false;
}
}
