#pragma once

#include <string>

namespace quorvex {

/// An advert is ready, and today's allowance has room for it.
bool CanOfferAdvert();

/// Tells the player why no advert can be offered; empty when one can.
std::string AdvertStatusLine();

} // namespace quorvex
