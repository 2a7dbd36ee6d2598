// ui::Slider: a horizontal stepped slider over a two-colour gradient with a white frame and a
// small dark handle. Dragging or clicking sets a value from 0 to the number of steps and
// reports every change to a ui::SliderAction, which the slider does not own.
#pragma once
#include "ui/Colour.h"
#include "ui/Component.h"

namespace ui
{

class Slider;

class SliderAction
{
public:
	virtual void ValueChangedCallback(Slider *sender) = 0;
	virtual ~SliderAction() {}
};

class Slider : public Component
{
	int sliderSteps;
	int sliderPosition;
	bool isMouseDown;
	unsigned char *bgGradient; // Size.X - 7 RGB triples, malloc'd; owned
	Colour col1, col2;

	void updatePosition(int x);
	// A slider with no steps behaves as one with a single step.
	int drawnSteps() const { return sliderSteps < 1 ? 1 : sliderSteps; }

public:
	SliderAction *actionCallback; // not owned

	Slider(Point position, Point size, int steps);
	~Slider() override;

	// Rebuilds the gradient between the two colours.
	void SetColour(Colour colour1, Colour colour2);
	int GetValue() const { return sliderPosition; }
	// Clamped to [0, steps]; the action is not told.
	void SetValue(int value);
	int GetSteps() const { return sliderSteps; }
	// At least 0; a larger value comes down to the new steps without telling the action.
	void SetSteps(int steps);
	void SetActionCallback(SliderAction *action) { actionCallback = action; }

	void Draw(const Point &screenPos) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
};

}
