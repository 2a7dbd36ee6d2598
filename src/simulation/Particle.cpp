/*
 * Builds the table that lets code reach a particle's fields by name, pairing each name with a
 * value kind and a byte offset into the record.
 */
#include "simulation/Particle.h"

#include <cstddef>

// offsetof follows a reordering of the struct by itself, but a new or renamed field needs its
// entry edited here; each pavg element has its own entry.
std::vector<StructProperty> Particle::GetProperties()
{
	// pavg comes last although it lies between temp and flags in the record.
	return {
		{"type", StructProperty::ParticleType, offsetof(Particle, type)},
		{"life", StructProperty::ParticleType, offsetof(Particle, life)},
		{"ctype", StructProperty::ParticleType, offsetof(Particle, ctype)},
		{"x", StructProperty::Float, offsetof(Particle, x)},
		{"y", StructProperty::Float, offsetof(Particle, y)},
		{"vx", StructProperty::Float, offsetof(Particle, vx)},
		{"vy", StructProperty::Float, offsetof(Particle, vy)},
		{"temp", StructProperty::Float, offsetof(Particle, temp)},
		{"flags", StructProperty::UInteger, offsetof(Particle, flags)},
		{"tmp", StructProperty::Integer, offsetof(Particle, tmp)},
		{"tmp2", StructProperty::Integer, offsetof(Particle, tmp2)},
		{"dcolour", StructProperty::UInteger, offsetof(Particle, dcolour)},
		{"pavg0", StructProperty::Float, offsetof(Particle, pavg[0])},
		{"pavg1", StructProperty::Float, offsetof(Particle, pavg[1])},
	};
}
