/*
 * Supplies the common base of the element records: a constructor with inert defaults for element
 * classes to override, a drawing rule that the constructor installs, and a table that reaches
 * record fields by name. The drawing rule reads the Properties bits back through the renderer's
 * simulation. The table pairs a name with a value kind and a byte offset, so it fits one Element
 * record as well as another.
 */
#include "simulation/Element.h"

#include "graphics/Renderer.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"

// Properties starts as Solid, so an element of another state must assign the field, not OR into
// it. All four transitions start at NoTransition, so the limits beside them name no target until
// one is set.
Element::Element() :
	Identifier("DEFAULT_INVALID"),
	Name(""),
	Colour(0xFF00FF),
	MenuVisible(0),
	MenuSection(0),
	Enabled(0),
	Advection(0.0f),
	AirDrag(0.0f),
	AirLoss(1.0f),
	Loss(1.0f),
	Collision(0.0f),
	Gravity(0.0f),
	Diffusion(0.0f),
	HotAir(0.0f),
	Falldown(0),
	Flammable(0),
	Explosive(0),
	Meltable(0),
	Hardness(30),
	PhotonReflectWavelengths(0x3FFFFFFF),
	Weight(50),
	Temperature(273.15f),
	HeatConduct(128),
	Description("No description"),
	Properties(Solid),
	LowPressure(-257.0f),
	LowPressureTransition(NoTransition),
	HighPressure(257.0f),
	HighPressureTransition(NoTransition),
	LowTemperature(-1.0f),
	LowTemperatureTransition(NoTransition),
	HighTemperature(10000.0f),
	HighTemperatureTransition(NoTransition),
	Update(nullptr),
	Graphics(&Element::defaultGraphics),
	IconGenerator(nullptr)
{
}

int Element::defaultGraphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx; (void)ny; (void)cola;
	uint32_t properties = ren->sim->elements[cpart->type].Properties;
	if (properties & Radioactive)
		*pixel_mode |= PixelMode::Glow;
	if (properties & Liquid)
		*pixel_mode |= PixelMode::Blur;
	// Runs last because the mask wipes the low 12 mode bits, whatever the tests above added there.
	// Halving is integer: a red of 255 gives a fire red of 127.
	if (properties & Gas)
	{
		// Gases are drawn as a fire-blended cloud only; this also drops a radioactive gas's glow.
		*pixel_mode &= ~0xFFF;
		*pixel_mode |= PixelMode::FireBlend | PixelMode::DecorateFire;
		*firer = *colr / 2;
		*fireg = *colg / 2;
		*fireb = *colb / 2;
		*firea = 125;
	}
	// Nothing about the particle but its type was read, so one result holds for the whole element.
	return 1;
}

std::vector<StructProperty> Element::GetProperties()
{
	// Element has a vtable, so offsetof is not allowed; measure the fields on a real record.
	static const Element probe;
	// Subtracting the record's base address gives a byte offset: with 8-byte pointers and the
	// vtable pointer first, Identifier lies at 8 and Name at 16.
	auto at = [](const void *field) {
		return static_cast<intptr_t>(static_cast<const char *>(field) - reinterpret_cast<const char *>(&probe));
	};
	// Color is a second spelling of Colour at the same offset. State has no field behind it, so
	// its 0 is a placeholder and the Removed kind must be checked before the offset is used.
	return {
		{"Name", StructProperty::String, at(&probe.Name)},
		{"Colour", StructProperty::Colour, at(&probe.Colour)},
		{"Color", StructProperty::Colour, at(&probe.Colour)},
		{"MenuVisible", StructProperty::Integer, at(&probe.MenuVisible)},
		{"MenuSection", StructProperty::Integer, at(&probe.MenuSection)},
		{"Advection", StructProperty::Float, at(&probe.Advection)},
		{"AirDrag", StructProperty::Float, at(&probe.AirDrag)},
		{"AirLoss", StructProperty::Float, at(&probe.AirLoss)},
		{"Loss", StructProperty::Float, at(&probe.Loss)},
		{"Collision", StructProperty::Float, at(&probe.Collision)},
		{"Gravity", StructProperty::Float, at(&probe.Gravity)},
		{"Diffusion", StructProperty::Float, at(&probe.Diffusion)},
		{"HotAir", StructProperty::Float, at(&probe.HotAir)},
		{"Falldown", StructProperty::Integer, at(&probe.Falldown)},
		{"Flammable", StructProperty::Integer, at(&probe.Flammable)},
		{"Explosive", StructProperty::Integer, at(&probe.Explosive)},
		{"Meltable", StructProperty::Integer, at(&probe.Meltable)},
		{"Hardness", StructProperty::Integer, at(&probe.Hardness)},
		{"PhotonReflectWavelengths", StructProperty::UInteger, at(&probe.PhotonReflectWavelengths)},
		{"Weight", StructProperty::Integer, at(&probe.Weight)},
		{"Temperature", StructProperty::Float, at(&probe.Temperature)},
		{"HeatConduct", StructProperty::UChar, at(&probe.HeatConduct)},
		{"Description", StructProperty::String, at(&probe.Description)},
		{"State", StructProperty::Removed, 0},
		{"Properties", StructProperty::Integer, at(&probe.Properties)},
		{"LowPressure", StructProperty::Float, at(&probe.LowPressure)},
		{"LowPressureTransition", StructProperty::Integer, at(&probe.LowPressureTransition)},
		{"HighPressure", StructProperty::Float, at(&probe.HighPressure)},
		{"HighPressureTransition", StructProperty::Integer, at(&probe.HighPressureTransition)},
		{"LowTemperature", StructProperty::Float, at(&probe.LowTemperature)},
		{"LowTemperatureTransition", StructProperty::Integer, at(&probe.LowTemperatureTransition)},
		{"HighTemperature", StructProperty::Float, at(&probe.HighTemperature)},
		{"HighTemperatureTransition", StructProperty::Integer, at(&probe.HighTemperatureTransition)},
	};
}
