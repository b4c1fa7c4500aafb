"""Preview helper: peek.py out.png scale bg-hex in1.png [in2.png ...]
Stacks the inputs vertically on a flat background, scaled up without filtering."""
import sys
from PIL import Image
out, s, bg = sys.argv[1], int(sys.argv[2]), sys.argv[3]
ims = [Image.open(p).convert("RGBA") for p in sys.argv[4:]]
W = max(i.size[0] for i in ims)
H = sum(i.size[1] + 2 for i in ims)
b = Image.new("RGBA", (W, H), tuple(int(bg[i:i + 2], 16) for i in (0, 2, 4)) + (255,))
y = 0
for i in ims:
    b.alpha_composite(i, (0, y))
    y += i.size[1] + 2
b.resize((W * s, H * s), Image.NEAREST).save(out)
