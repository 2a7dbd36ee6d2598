// ui::Point: a pair of ints for positions, sizes and offsets in frame or field pixels, passed
// by value. It sits with the shared helpers so that every layer can use it: the renderer keeps
// the cursor and zoom positions in it, thumbnails their size, and the interface toolkit every
// component position and size.
#pragma once

namespace ui
{

struct Point
{
	int X, Y;

	constexpr Point() : X(0), Y(0) {}
	constexpr Point(int x, int y) : X(x), Y(y) {}

	constexpr Point operator+(Point other) const { return Point(X + other.X, Y + other.Y); }
	constexpr Point operator-(Point other) const { return Point(X - other.X, Y - other.Y); }
	constexpr Point operator-() const { return Point(-X, -Y); }
	constexpr Point operator*(int factor) const { return Point(X * factor, Y * factor); }
	constexpr Point operator/(int divisor) const { return Point(X / divisor, Y / divisor); }

	Point &operator+=(Point other)
	{
		X += other.X;
		Y += other.Y;
		return *this;
	}
	Point &operator-=(Point other)
	{
		X -= other.X;
		Y -= other.Y;
		return *this;
	}
	Point &operator*=(int factor)
	{
		X *= factor;
		Y *= factor;
		return *this;
	}
	Point &operator/=(int divisor)
	{
		X /= divisor;
		Y /= divisor;
		return *this;
	}

	constexpr bool operator==(Point other) const { return X == other.X && Y == other.Y; }
	constexpr bool operator!=(Point other) const { return !(*this == other); }
};

}
