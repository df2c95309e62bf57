"""The drawings of the hub: `stage` gathers them into sprites and layouts, `pieces` has what several islands share."""
