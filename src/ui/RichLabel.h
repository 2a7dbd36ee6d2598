// ui::RichLabel: a one-block text whose source may hold tagged regions,
// "{a:http://example.com|shown text}". The tags are removed for display and a click on a
// region with the action 'a' opens its address through Platform::OpenURI. The save search
// screen shows the server's message of the day with it. A malformed tag never escapes: the
// label then shows a red line naming the fault.
#pragma once
#include "ui/Component.h"

#include <exception>
#include <string>
#include <vector>

namespace ui
{

class RichLabel : public Component
{
public:
	struct RichTextRegion
	{
		int start;  // first character in the display text
		int finish; // one past the last character
		int action; // the action letter; only 'a' (a link) does anything
		std::string actionData;
	};

	RichLabel(Point position, Point size, std::string richText);

	virtual void SetText(std::string text);
	virtual std::string GetDisplayText();
	virtual std::string GetText();
	// Closed regions in the order they were closed, inner before outer.
	const std::vector<RichTextRegion> &GetRegions() const { return regions; }

	void Draw(const Point &screenPos) override;
	void OnMouseClick(int x, int y, unsigned button) override;

private:
	std::string textSource;
	std::string displayText;
	std::vector<RichTextRegion> regions;

	void updateRichText();
};

}

class RichTextParseException : public std::exception
{
	std::string message;

public:
	explicit RichTextParseException(std::string message) : message(std::move(message)) {}
	const char *what() const noexcept override { return message.c_str(); }
};
