"""The sounds of things. Each takes a random source and comes out a little different every time."""

import numpy as np

import dsp

# The partials of struck objects: frequency ratio and strength.
_BELL = ((0.5, 0.5), (1, 1), (1.2, 0.4), (1.5, 0.3), (2, 0.8), (3, 0.4), (4.1, 0.2))
_METAL = ((1, 1), (1.47, 0.7), (2.09, 0.6), (2.56, 0.4), (3.39, 0.3))
_CHINA = ((1, 1), (1.72, 0.5), (2.43, 0.3))
_WOOD = ((1, 1), (2.3, 0.5), (3.9, 0.25))


def _struck(partials, pitch, seconds):
    """A ringing object, whose higher partials die sooner."""
    rings = []
    for ratio, strength in partials:
        life = seconds / np.sqrt(ratio)
        rings.append(strength * dsp.tone(dsp.contour(life, pitch * ratio)) * dsp.decay(life))
    return dsp.mix(*rings)


def _burst(rng, seconds, low, high, attack=0.002):
    return dsp.noise(rng, seconds, low, high) * dsp.decay(seconds, attack)


def _held(seconds, edge):
    """An envelope that stays level between two ramps."""
    return np.interp(dsp.clock(seconds), (0, edge, seconds - edge, seconds), (0, 1, 1, 0))


def pop(rng):
    """A soft wooden button."""
    body = dsp.tone(dsp.contour(0.1, 587, 784, 784, 784), (1, 0.15)) * dsp.decay(0.1)
    return dsp.mix(body, 0.15 * _burst(rng, 0.015, 1500, 4000))


def coins(rng):
    return dsp.series([_struck(_CHINA, rng.uniform(2600, 3900), 0.22) for _ in range(6)], 0.055)


def banknotes(rng):
    return dsp.series([_burst(rng, 0.06, 1500, 6000, attack=0.008) for _ in range(4)], 0.04)


def till(rng):
    return dsp.series([0.4 * banknotes(rng), _struck(_CHINA, 2349, 1.2)], 0.2)


def tower_bell(rng):
    return _struck(_BELL, 330 * rng.uniform(0.999, 1.001), 4)


def shop_bell(rng):
    return dsp.series([rng.uniform(0.4, 1) * _struck(_CHINA, 1976, 0.8) for _ in range(5)], 0.11)


def bicycle_bell(rng):
    ring = dsp.series([rng.uniform(0.6, 1) * _struck(_CHINA, 2637, 0.6) for _ in range(5)], 0.035)
    return dsp.series([ring, ring], 0.35)


def wind_chimes(rng):
    pitches = rng.choice((1175, 1319, 1568, 1760, 1976), 6)
    return dsp.series([rng.uniform(0.3, 1) * _struck(_WOOD, hz, 2) for hz in pitches], 0.19)


def sleigh_bells(rng):
    def shake():
        return dsp.series([_struck(_CHINA, rng.uniform(2800, 4200), 0.2) for _ in range(5)], 0.012)

    return dsp.series([strength * shake() for strength in np.hanning(18)], 0.3)


def gong(rng):
    return dsp.mix(_struck(_METAL, 196, 5), 0.1 * _burst(rng, 3, 600, 2200, attack=0.3))


def crockery(rng):
    return _struck(_CHINA, rng.uniform(1300, 2600), rng.uniform(0.1, 0.25))


def glasses(rng):
    return dsp.series([_struck(_CHINA, rng.uniform(1900, 3000), 0.9) for _ in range(2)], 0.02)


def teaspoon(rng):
    pitch = rng.uniform(2600, 3300)
    return dsp.series([rng.uniform(0.4, 1) * _struck(_CHINA, pitch, 0.15) for _ in range(7)], 0.17)


def chopping(rng):
    pitch = rng.uniform(380, 520)
    cuts = [dsp.mix(_struck(_WOOD, pitch, 0.07), _burst(rng, 0.03, 800, 3000)) for _ in range(9)]
    return dsp.series(cuts, 0.16)


def clank(rng):
    iron = _struck(_METAL, rng.uniform(480, 760), 0.5)
    return dsp.mix(iron, 0.6 * _burst(rng, 0.08, 150, 2500))


def press(rng):
    return dsp.mix(_struck(_METAL, 165, 0.5), _burst(rng, 0.25, 90, 900))


def ratchet(rng):
    return dsp.series([_burst(rng, 0.03, 1200, 3000) for _ in range(7)], 0.05)


def footstep(rng):
    return dsp.mix(_burst(rng, 0.14, 120, 500), 0.2 * _burst(rng, 0.06, 900, 2500))


def snow_steps(rng):
    def crunch():
        return _burst(rng, 0.35, 700, 3500, attack=0.06) * np.abs(dsp.noise(rng, 0.35, 20, 120))

    return dsp.series([strength * crunch() for strength in np.hanning(9)], 0.55)


def dribble(rng):
    def bounce():
        thud = dsp.tone(dsp.contour(0.16, 210, 130, 110), (1, 0.5)) * dsp.decay(0.16)
        return dsp.mix(thud, 0.25 * _struck(_CHINA, 930, 0.2), 0.4 * _burst(rng, 0.04, 300, 2000))

    return dsp.series([rng.uniform(0.7, 1) * bounce() for _ in range(7)], rng.uniform(0.36, 0.46))


def shoe_squeak(rng):
    pitch = rng.uniform(1700, 2400) * dsp.contour(0.13, 0.8, 1.1, 1.15, 1)
    return dsp.tone(pitch * (1 + 0.02 * dsp.noise(rng, 0.13, 50, 300)), (1, 0.4)) * dsp.swell(0.13)


def whistle(rng):
    pea = dsp.tone(dsp.contour(0.5, rng.uniform(32, 38)))
    return dsp.tone(2500 + 130 * pea) * _held(0.5, 0.04)


def beeps(rng):
    beep = dsp.tone(dsp.contour(0.11, rng.choice((1319, 1568, 1760)))) * _held(0.11, 0.01)
    return dsp.series([beep] * 3, 0.22)


def telegraph(rng):
    lengths = rng.choice((0.06, 0.06, 0.17), 14)
    marks = [dsp.tone(dsp.contour(seconds, 784)) * _held(seconds, 0.006) for seconds in lengths]
    return np.concatenate([dsp.delayed(mark, 0.07) for mark in marks])


def shaker(rng):
    return _burst(rng, 0.16, 3500, 8000, attack=0.025)


def steam(rng):
    return _burst(rng, rng.uniform(1, 1.6), 1800, 6000, attack=0.08)


def milk_frother(rng):
    gurgle = 1 + 0.4 * dsp.noise(rng, 3.5, 8, 35)
    return dsp.noise(rng, 3.5, 1300, 4500) * gurgle * _held(3.5, 0.5)


def grinder(rng):
    motor = dsp.tone(dsp.contour(2.2, 120, 215, 220, 225, 230, 150), (1, 0.8, 0.7, 0.5, 0.3))
    return (motor + 0.7 * dsp.noise(rng, 2.2, 700, 2500)) * _held(2.2, 0.25)


def crackle(rng):
    return _burst(rng, rng.uniform(0.008, 0.04), rng.uniform(700, 2500), 6000, attack=0.0005)


def boom(rng):
    return dsp.mix(_burst(rng, 3, 60, 260, attack=0.02), 0.4 * _burst(rng, 0.8, 200, 900))


def bubble(rng):
    seconds = rng.uniform(0.05, 0.12)
    return dsp.tone(rng.uniform(350, 1100) * dsp.contour(seconds, 1, 1.8)) * dsp.decay(seconds)


def pouring(rng):
    drops = [strength * rng.random() * bubble(rng) for strength in np.hanning(70)]
    return dsp.series(drops, 0.027)


def wave(rng):
    surge = dsp.noise(rng, 7, 120, 1000) * dsp.contour(7, 0, 0.3, 1, 0.5, 0.2, 0.05, 0)
    foam = dsp.noise(rng, 7, 1200, 5500) * dsp.contour(7, 0, 0, 0.4, 0.55, 0.3, 0.1, 0)
    return surge + foam


def sprinkler(rng):
    spurts = [strength * _burst(rng, 0.12, 2000, 6000) for strength in np.hanning(32)]
    return dsp.series(spurts, 0.2)


def _passing(seconds, pitch):
    """The falling pitch of something that goes by."""
    return pitch * (1 - 0.06 * np.tanh(dsp.contour(seconds, -4, 4)))


def car(rng):
    seconds = rng.uniform(3.5, 5.5)
    engine = dsp.tone(_passing(seconds, rng.uniform(70, 110)), (0.5, 0.5, 0.3, 0.2))
    return (engine + dsp.noise(rng, seconds, 250, 1500)) * dsp.swell(seconds) ** 2


def aeroplane(rng):
    pitches = (_passing(10, hz) for hz in rng.normal(98, 1.5, 2))
    engines = sum(dsp.tone(pitch, (0.6, 1, 0.8, 0.6, 0.5, 0.3, 0.2)) for pitch in pitches)
    return (engines + dsp.noise(rng, 10, 150, 900)) * dsp.swell(10)


def _horn(pitch, seconds, edge):
    reeds = (dsp.contour(seconds, pitch * ratio) for ratio in (1, 1.26))
    return sum(dsp.tone(reed, (1, 0.8, 0.6, 0.4, 0.2)) for reed in reeds) * _held(seconds, edge)


def car_horn(rng):
    pitch = rng.uniform(340, 440)
    return dsp.series([_horn(pitch, 0.13, 0.02), _horn(pitch, rng.uniform(0.15, 0.5), 0.02)], 0.2)


def ship_horn(rng):
    return _horn(147, rng.uniform(2, 2.5), 0.3)


def siren(rng):
    wail = dsp.tone(dsp.contour(7, rng.uniform(0.38, 0.45)))
    return dsp.tone(_passing(7, 850) + 230 * wail, (1, 0.2, 0.2)) * dsp.swell(7)
