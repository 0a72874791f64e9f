#pragma once
// Easing curves: maps of progress t in 0..1 onto eased progress, each exactly 0 at t = 0
// and exactly 1 at t = 1. "Out" curves start fast and slow down towards the end.

namespace stage::easing {

// Overshoots past 1 (about 1.1 near t = 0.6) and settles back.
float backOut(float t);
float exponentialOut(float t);
float sineOut(float t);
// t^(1 / rate); rate > 1 slows down the end more.
float out(float t, float rate);

}  // namespace stage::easing
