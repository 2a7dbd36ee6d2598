// The core's lifecycle: start-up, shut-down, reset, content and save states.
#include "common/Singleton.h"
#include "host/Host.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveFile.h"
#include "game/GameController.h"
#include "game/GameView.h"
#include "graphics/Graphics.h"
#include "host/LibRetro.h"
#include "screens/GameScreenSet.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"
#include "ui/TaskWindow.h"
#include "ui/Window.h"

namespace host
{
namespace
{
State state;

// Pops every window off the engine's stack, top first, and hands back what was on it, so the
// caller can delete the windows that no controller owns once the controllers are gone.
std::vector<ui::Window *> CloseAllWindows(ui::Engine &engine)
{
	std::vector<ui::Window *> closed;
	while (ui::Window *top = engine.GetWindow())
	{
		closed.push_back(top);
		if (engine.CloseWindow())
			break;
	}
	return closed;
}

// Dialogs and self-managing windows belong to nobody once they are off the stack: delete the
// ones still alive (those a controller owned went with it).
void DeleteOrphans(const std::vector<ui::Window *> &closed)
{
	for (ui::Window *window : closed)
		if (ui::Window::IsAlive(window))
			delete window;
}

void DeleteGameScreen()
{
	auto closed = CloseAllWindows(*state.engine);
	// A running task reports to a screen under the game controller: its window, which joins it,
	// goes first.
	for (ui::Window *&window : closed)
		if (ui::Window::IsAlive(window) && dynamic_cast<TaskWindow *>(window))
		{
			delete window;
			window = nullptr;
		}
	delete state.gameController;
	state.gameController = nullptr;
	DeleteOrphans(closed);
}

// Builds a save from the bytes and hands it to the game screen, which keeps its own copy.
bool LoadSaveBytes(std::vector<char> bytes, const char *name)
{
	if (!state.gameController)
		return false;
	std::unique_ptr<GameSave> save;
	try
	{
		save = std::make_unique<GameSave>(std::move(bytes));
	}
	catch (const std::exception &)
	{
		// The reader has already said why on standard output.
		return false;
	}
	SaveFile file(name);
	file.SetDisplayName(name);
	file.SetGameSave(save.release());
	state.gameController->LoadSaveFile(&file);
	return true;
}

// The whole field with its air as a save file, or nothing.
std::vector<char> SerializeField()
{
	if (!state.gameController)
		return {};
	std::unique_ptr<GameSave> save(state.gameController->GetSimulation()->Save(true));
	if (!save)
	{
		std::printf("No save data?\n");
		return {};
	}
	return save->Serialise();
}
}

State &GetState()
{
	return state;
}

size_t MaxStateSize()
{
	// The largest body a full field can make, every field at its widest encoding:
	//   particle records      235008 slots x 28 bytes        = 6580224
	//   particle positions    612 x 384 pixels x 3 bytes     =  705024
	//   soap links            235008 x 3 bytes               =  705024
	//   walls and fans        14688 + 2 x 14688 cells        =   44064
	//   air maps              4 maps x 14688 cells x 2 bytes =  117504
	//   signs                 16 x 1 KiB                     =   16384
	//   author record         1 MiB                          = 1048576
	//   keys, options, palette and document framing          =   65536
	//                                                   total = 9282336
	// bzip2 output is at most 1% larger plus 600 bytes: 9375759; with the 12-byte header
	// 9375771. Rounded up to 9.5 MiB; a state that would not fit is refused.
	return 9961472;
}

void Init()
{
	state = State();
	state.started = true;
	std::printf("Core init\n");
	if (!LibRetro::SetKeyboardCallback(&KeyboardCallback))
		std::printf("Unable to set keyboard callback\n");
	state.framebuffer.assign((size_t)FramePitch * WindowHeight, 0);
	LibRetro::SetPixelFormat(RETRO_PIXEL_FORMAT_XRGB8888);

	// Everything the client keeps lives under the frontend's save directory, asked afresh each
	// time; the source must be in place before the client first reads its preferences.
	SetSaveDirSource(&LibRetro::GetSaveDir);
	// Every game controller made from here on opens the console and the other screens.
	InstallGameScreens();
	Client &client = Client::Ref();
	int scale = client.GetPrefInteger("Scale", 1);
	state.issueTracker = client.GetPrefString("IssueTrackerAddress", "https://vellisand.org/issues");
	client.Initialise("");

	ui::Engine &engine = Singleton<ui::Engine>::Ref();
	engine.g = new Graphics();
	engine.Scale = scale;
	engine.Fullscreen = false;
	state.engine = &engine;
	engine.Begin(WindowWidth, WindowHeight);
	engine.SetFastQuit(client.GetPrefBool("FastQuit", true));

	InstallSignalHandlers();
	Reset();
}

void Deinit()
{
	if (!state.started)
		return;
	state.framebuffer.clear();
	state.framebuffer.shrink_to_fit();
	Client &client = Client::Ref();
	if (state.engine)
	{
		client.SetPref("Scale", Json::Value(state.engine->Scale));
		DeleteGameScreen();
		delete state.engine->g;
		state.engine->g = nullptr;
	}
	client.Shutdown();
	RestoreSignalHandlers();
	state = State();
}

void Reset()
{
	std::printf("Core reset\n");
	if (!state.engine)
		return;
	if (state.gameController)
		DeleteGameScreen();
	Guarded([] {
		state.gameController = new GameController();
		state.engine->ShowWindow(state.gameController->GetView());
	});
}

bool LoadGame(const retro_game_info *info)
{
	// Frontends may reset the pixel format while loading content, so ask again.
	LibRetro::SetPixelFormat(RETRO_PIXEL_FORMAT_XRGB8888);
	if (!info)
		return true;
	// Data in hand is the content, even when it is empty: an empty file is no save.
	if (info->data)
		return Unserialize(info->data, info->size);
	if (info->path)
	{
		std::vector<char> bytes = Client::Ref().ReadFile(info->path);
		return LoadSaveBytes(std::move(bytes), "LibRetro Content File");
	}
	return false;
}

size_t SerializeSize()
{
	// Frontends size their buffer once, so this never changes while a game is loaded.
	return MaxStateSize();
}

bool Serialize(void *data, size_t size)
{
	if (!data)
		return false;
	std::vector<char> bytes = SerializeField();
	if (bytes.empty() || bytes.size() > size)
		return false;
	std::memcpy(data, bytes.data(), bytes.size());
	std::memset(static_cast<char *>(data) + bytes.size(), 0, size - bytes.size());
	return true;
}

bool Unserialize(const void *data, size_t size)
{
	if (!data || !size)
		return false;
	const char *bytes = static_cast<const char *>(data);
	return LoadSaveBytes(std::vector<char>(bytes, bytes + size), "LibRetro Savestate");
}
}
