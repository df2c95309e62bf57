# The soda machines' toolbox.
from errands import toolbox

toolbox()
