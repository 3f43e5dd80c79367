// SPDX-License-Identifier: GPL-3.0-or-later
// What runs in the page's head, before the body is laid out: the window's scale.
import {volgVenster} from './scale.js';

volgVenster();
