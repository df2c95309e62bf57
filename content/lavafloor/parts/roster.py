"""The nineteen racers of the volcano island, in the order of the catalogue: what the figures (crew.py) and the
portraits wear."""

# value, name shown nowhere but here, shirt, shorts, shoes, skin, hair, hair style, headwear
CREW = [
    (0, "HOUSE_WIFE", "FF7EB6", "7B4BD6", "FFD23F", "E8B48A", "7A3B1D", "puffs", None),
    (1, "STREET_MAN", "4CB3FF", "3C3F73", "FF5C5C", "C68863", "2E1A10", "cap", None),
    (2, "FIRE_FIGHTER", "FF4B3E", "3A3A55", "2E2E3E", "F0C29A", "4A2A14", "short", "firehelmet"),
    (3, "DOCTOR", "F4F8FF", "36C2B4", "FFFFFF", "A86B47", "1E120C", "short", "mirror"),
    (4, "POLICE_MAN", "2F5FD0", "22305E", "22223A", "E2A77E", "2A1A10", "short", "policecap"),
    (5, "WAITRESS", "2B2B3A", "F4F4F4", "FF5C8A", "F5CFA8", "B5542A", "puffs", "bow"),
    (6, "PUNK", "3B2F4F", "D63BFF", "24E08A", "E8B48A", "D63BFF", "short", "crest"),
    (7, "ROAD_WORKER", "FF8A1F", "3F6FB5", "6B4A2B", "B9774F", "2E1A10", "short", "hardhat"),
    (8, "TRUCKER", "D93B3B", "355C9E", "7A5130", "E0A980", "6B3D1E", "cap", "beard"),
    (9, "EXPLORER", "7CD957", "C9925A", "8A5A2B", "C68863", "5A3421", "short", "safari"),
    (10, "ASTRONAUT", "EEF3FF", "9AA6C8", "5A6AA8", "F2C7A0", "2E1A10", "puffs", "antenna"),
    (11, "CHEF", "FFFFFF", "2B2B3A", "2B2B3A", "D9A074", "3A2212", "short", "toque"),
    (12, "BALLERINA", "FFB3D9", "FF7EB6", "FFD6EC", "F5D2B0", "E0A33A", "puffs", "tiara"),
    (13, "SCIENTIST", "F4F8FF", "8B5CF6", "3FC8FF", "8F5A3C", "1E120C", "puffs", "goggles"),
    (14, "PAINTER", "FFD23F", "3FA9F5", "FF5C5C", "E8B48A", "C0392B", "puffs", "beret"),
    (15, "PIRATE", "F4F4F4", "1F2A44", "3A2414", "D09468", "1E120C", "short", "tricorn"),
    (16, "FARMER", "4CA3FF", "3F6FB5", "6B4A2B", "E6AE84", "C98A3A", "short", "strawhat"),
    (17, "SURFER", "2FD4C4", "FF9F43", "FFD23F", "B9774F", "F2C94C", "puffs", "flower"),
    (18, "MAGICIAN", "6B2FD6", "2B2B3A", "2B2B3A", "F0C29A", "2E1A10", "short", "tophat"),
]

# Free from the start; the rest cost coins in the picker.
FREE = {0, 1, 3, 9, 16}
